<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Talvimo Configurator</source>
        <translation>Über Talvimo Configurator</translation>
    </message>
    <message>
        <source>Journal: there is no data folder: %1.</source>
        <translation>Protokoll: Es gibt keinen Datenordner: %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Talvimo Configurator&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Writes the settings of a Talvimo GSM alarm unit over a serial line, reads them back and keeps them as profiles.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Talvimo Configurator&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Schreibt die Einstellungen eines Talvimo-GSM-Alarmgeräts über eine serielle Leitung, liest sie zurück und bewahrt sie als Profile auf.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>the template</source>
        <translation>die Vorlage</translation>
    </message>
    <message>
        <source>the template %1</source>
        <translation>die Vorlage %1</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The %1 %2 cannot be read: %3.</source>
        <translation>%1 %2 kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>unit table</source>
        <translation>Die Gerätetabelle</translation>
    </message>
    <message>
        <source>The table is UTF-16 text (a spreadsheet&apos;s &quot;Unicode text&quot;); save it as CSV (UTF-8) instead.</source>
        <translation>Die Tabelle ist UTF-16-Text (&quot;Unicode-Text&quot; einer Tabellenkalkulation); speichern Sie sie stattdessen als CSV (UTF-8).</translation>
    </message>
    <message>
        <source>The table holds NUL bytes, which no CSV text does (is it UTF-16 text, or no table at all?).</source>
        <translation>Die Tabelle enthält NUL-Bytes, die kein CSV-Text hat (ist sie UTF-16-Text oder gar keine Tabelle?).</translation>
    </message>
    <message>
        <source>not valid UTF-8, though the file starts with the UTF-8 byte order mark</source>
        <translation>kein gültiges UTF-8, obwohl die Datei mit der UTF-8-Bytereihenfolgemarke beginnt</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>template, key &quot;%1&quot;</source>
        <translation>Vorlage, Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;</source>
        <translation>Spalte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 wird als %2 gelesen</translation>
    </message>
    <message>
        <source>a line break, which no setting can hold</source>
        <translation>ein Zeilenumbruch, den keine Einstellung aufnehmen kann</translation>
    </message>
    <message>
        <source>%1: longer than %2 characters, which no setting keeps</source>
        <translation>%1: länger als %2 Zeichen, was keine Einstellung behält</translation>
    </message>
    <message>
        <source>the SIM number %1 again, as in row %2: each unit needs its own</source>
        <translation>die SIM-Nummer %1 erneut, wie in Zeile %2: Jedes Gerät braucht seine eigene</translation>
    </message>
    <message>
        <source>keeps the template&apos;s SIM number %1, the same as row %2&apos;s: each unit needs its own</source>
        <translation>behält die SIM-Nummer %1 der Vorlage, dieselbe wie Zeile %2: Jedes Gerät braucht seine eigene</translation>
    </message>
    <message>
        <source>unknown column: neither a profile key (%1) nor &quot;label&quot;</source>
        <translation>unbekannte Spalte: weder ein Profilschlüssel (%1) noch &quot;label&quot;</translation>
    </message>
    <message>
        <source>the port is no column: a batch writes every unit through the one port it is given</source>
        <translation>der Port ist keine Spalte: Eine Serie schreibt jedes Gerät über den einen Port, den sie erhält</translation>
    </message>
    <message>
        <source>the same as column %1 (&quot;%2&quot;): each column can appear only once</source>
        <translation>dasselbe wie Spalte %1 (&quot;%2&quot;): Jede Spalte darf nur einmal vorkommen</translation>
    </message>
    <message>
        <source>%1 cells, but the header row has %2: is there a separator in a cell that is not quoted?</source>
        <translation>%1 Zellen, aber die Kopfzeile hat %2: Steht ein Trennzeichen in einer Zelle ohne Anführungszeichen?</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name in the header row</source>
        <translation>ein Wert in Spalte %1, die in der Kopfzeile keinen Namen hat</translation>
    </message>
    <message>
        <source>row %1, column &quot;%2&quot;: &quot;%3&quot;</source>
        <translation>Zeile %1, Spalte &quot;%2&quot;: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The table is not UTF-8 and was read as Windows-1252, as older spreadsheets write CSV. Check that these cells read as meant: </source>
        <translation>Die Tabelle ist nicht UTF-8 und wurde als Windows-1252 gelesen, wie ältere Tabellenkalkulationen CSV schreiben. Prüfen Sie, ob diese Zellen wie gemeint gelesen werden: </translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (und %1 weitere)</translation>
    </message>
    <message>
        <source>The table is empty: it has no header row.</source>
        <translation>Die Tabelle ist leer: Sie hat keine Kopfzeile.</translation>
    </message>
    <message>
        <source>The table holds no units: there is no row below its header.</source>
        <translation>Die Tabelle enthält keine Geräte: Unter der Kopfzeile steht keine Zeile.</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Reading first</source>
        <translation>Zuerst lesen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Read each unit back after writing it (verify)</source>
        <translation>Jedes Gerät nach dem Schreiben zurücklesen (prüfen)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save Summary…</source>
        <translation>Zusammenfassung speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Program Many Units</source>
        <translation>Viele Geräte programmieren</translation>
    </message>
    <message>
        <source>The settings the window holds</source>
        <translation>Die Einstellungen im Fenster</translation>
    </message>
    <message>
        <source>Template profile</source>
        <translation>Vorlagenprofil</translation>
    </message>
    <message>
        <source>Choose the template profile</source>
        <translation>Vorlagenprofil wählen</translation>
    </message>
    <message>
        <source>A CSV table: a header row of profile keys, a row per unit</source>
        <translation>Eine CSV-Tabelle: eine Kopfzeile mit Profilschlüsseln, eine Zeile je Gerät</translation>
    </message>
    <message>
        <source>Unit table</source>
        <translation>Gerätetabelle</translation>
    </message>
    <message>
        <source>Choose the unit table</source>
        <translation>Gerätetabelle wählen</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Units of the batch</source>
        <translation>Geräte der Serie</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>&amp;Geräte:</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Ports:</translation>
    </message>
    <message>
        <source>Template Profile</source>
        <translation>Vorlagenprofil</translation>
    </message>
    <message>
        <source>Profiles (*.sf);;All files (*)</source>
        <translation>Profile (*.sf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unit Table</source>
        <translation>Gerätetabelle</translation>
    </message>
    <message>
        <source>Tables (*.csv *.txt);;All files (*)</source>
        <translation>Tabellen (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The unit table %1 cannot be used: %2</source>
        <translation>Die Gerätetabelle %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>Tick the ports the units are on.</source>
        <translation>Kreuzen Sie die Ports an, an denen die Geräte hängen.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>Switch the unit on</source>
        <translation>Gerät einschalten</translation>
    </message>
    <message>
        <source>The unit holds %1: not written; waiting for the next</source>
        <translation>Das Gerät hält %1: nicht geschrieben; warte auf das nächste</translation>
    </message>
    <message>
        <source>Switch the unit off or unplug it</source>
        <translation>Gerät ausschalten oder abziehen</translation>
    </message>
    <message>
        <source>The port %1 stopped (%2): the other ports go on.</source>
        <translation>Der Port %1 wurde beendet (%2): Die anderen Ports machen weiter.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>Stop the Batch</source>
        <translation>Serie beenden</translation>
    </message>
    <message>
        <source>A unit is being written. Stop every port now? A unit cut off while it is written holds part of its new settings and must be written again.</source>
        <translation>Ein Gerät wird gerade geschrieben. Jetzt alle Ports beenden? Ein Gerät, das beim Schreiben abgebrochen wird, hält einen Teil seiner neuen Einstellungen und muss erneut geschrieben werden.</translation>
    </message>
    <message>
        <source>Save Summary</source>
        <translation>Zusammenfassung speichern</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>The summary was not saved: %1</source>
        <translation>Die Zusammenfassung wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>--reprogram-changed writes %1 again, with the values the table has now.</source>
        <translation>--reprogram-changed schreibt %1 erneut, mit den Werten, die die Tabelle jetzt hat.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>es</translation>
    </message>
    <message>
        <source>these %1</source>
        <translation>diese %1</translation>
    </message>
    <message>
        <source>Template profile (.sf): what every unit gets.</source>
        <translation>Vorlagenprofil (.sf): was jedes Gerät erhält.</translation>
    </message>
    <message>
        <source>Unit table (CSV, comma, semicolon or tab separated, a spreadsheet&apos;s &quot;sep=&quot; first line included): a header row of profile keys and an optional label column, then one row per unit.</source>
        <translation>Gerätetabelle (CSV, durch Komma, Semikolon oder Tabulator getrennt, auch mit der ersten Zeile &quot;sep=&quot; einer Tabellenkalkulation): eine Kopfzeile aus Profilschlüsseln und eine optionale Bezeichnungsspalte, dann eine Zeile pro Gerät.</translation>
    </message>
    <message>
        <source>Read each unit back after writing it; a unit that does not hold what was sent has failed.</source>
        <translation>Jedes Gerät nach dem Schreiben zurücklesen; ein Gerät, das nicht enthält, was gesendet wurde, ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Wait for Enter before polling for the next unit, rather than for the unit just programmed to stop answering.</source>
        <translation>Vor der Abfrage des nächsten Geräts auf Enter warten, statt darauf, dass das gerade programmierte Gerät nicht mehr antwortet.</translation>
    </message>
    <message>
        <source>Skip the units the journal records as programmed before with the values they have now: a row is known by its SIM number, else its label, also after the table was edited. A row programmed before with other values is listed and not written again.</source>
        <translation>Geräte überspringen, die laut Protokoll schon mit ihren jetzigen Werten programmiert wurden: Eine Zeile wird an ihrer SIM-Nummer erkannt, sonst an ihrer Bezeichnung, auch nachdem die Tabelle bearbeitet wurde. Eine Zeile, die früher mit anderen Werten programmiert wurde, wird aufgeführt und nicht erneut geschrieben.</translation>
    </message>
    <message>
        <source>With --resume: write the rows programmed before with other values again (their unit must be the one connected when it is called).</source>
        <translation>Mit --resume: die Zeilen, die früher mit anderen Werten programmiert wurden, erneut schreiben (ihr Gerät muss angeschlossen sein, wenn es an der Reihe ist).</translation>
    </message>
    <message>
        <source>Give a unit up when it has not answered after this many seconds (0, the default: wait for ever).</source>
        <translation>Ein Gerät aufgeben, wenn es nach so vielen Sekunden nicht geantwortet hat (0, Standard: ewig warten).</translation>
    </message>
    <message>
        <source>talvimo batch: --reprogram-changed goes with --resume.</source>
        <translation>talvimo batch: --reprogram-changed gehört zu --resume.</translation>
    </message>
    <message>
        <source>talvimo batch needs --template, --units and --port.</source>
        <translation>talvimo batch braucht --template, --units und --port.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Resuming: %1 of %2 units were programmed before.</source>
        <translation>Fortsetzung: %1 von %2 Geräten wurden bereits programmiert.</translation>
    </message>
    <message>
        <source>The journal records %1 of these %2 units as programmed before; --resume skips them.</source>
        <translation>Das Protokoll verzeichnet %1 dieser %2 Geräte als bereits programmiert; --resume überspringt sie.</translation>
    </message>
    <message>
        <source>Unit %1 of %2 (%3): switch the unit on</source>
        <translation>Gerät %1 von %2 (%3): Gerät einschalten</translation>
    </message>
    <message>
        <source>Reading the unit back to verify it...</source>
        <translation>Gerät wird zur Prüfung zurückgelesen...</translation>
    </message>
    <message>
        <source>Unit %1 of %2 (%3): %4</source>
        <translation>Gerät %1 von %2 (%3): %4</translation>
    </message>
    <message>
        <source>Switch the unit off or unplug it: the next one is polled for once it stops answering.</source>
        <translation>Gerät ausschalten oder abziehen: Das nächste wird abgefragt, sobald dieses nicht mehr antwortet.</translation>
    </message>
    <message>
        <source>The port %1 is gone: waiting for it to come back.</source>
        <translation>Der Port %1 ist weg: Es wird gewartet, bis er zurückkommt.</translation>
    </message>
    <message>
        <source>The port %1 is there but does not open: waiting for it.</source>
        <translation>Der Port %1 ist da, lässt sich aber nicht öffnen: Es wird gewartet.</translation>
    </message>
    <message>
        <source>The port %1 is back.</source>
        <translation>Der Port %1 ist zurück.</translation>
    </message>
    <message>
        <source>Standard input is closed: no Enter can come. The batch stops.</source>
        <translation>Die Standardeingabe ist geschlossen: Es kann kein Enter kommen. Die Serie endet.</translation>
    </message>
    <message>
        <source>Connect the next unit and press Enter.</source>
        <translation>Nächstes Gerät anschließen und Enter drücken.</translation>
    </message>
    <message>
        <source>Interrupted: the batch stops.</source>
        <translation>Unterbrochen: Die Serie endet.</translation>
    </message>
    <message>
        <source>%1 of %2 units programmed.</source>
        <translation>%1 von %2 Geräten programmiert.</translation>
    </message>
    <message>
        <source>talvimo: standard output could not be written.</source>
        <translation>talvimo: Die Standardausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>--%1 erwartet eine ganze Zahl von %2 bis %3, nicht &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Give up when the unit has not answered the connect command after this many seconds (0: wait for ever; default 60).</source>
        <translation>Aufgeben, wenn das Gerät nach so vielen Sekunden nicht auf den Verbindungsbefehl geantwortet hat (0: ewig warten; Standard 60).</translation>
    </message>
    <message>
        <source>talvimo %1 needs --port and a device.</source>
        <translation>talvimo %1 braucht --port und ein Gerät.</translation>
    </message>
    <message>
        <source>Serial port: com1..com5, or a device path.</source>
        <translation>Serieller Port: com1..com5 oder ein Gerätepfad.</translation>
    </message>
    <message>
        <source>Also write the trace of the serial line to this file, line by line as it goes (every session&apos;s trace is kept in the traces folder anyway). A file that cannot be written is found before the port opens: nothing is sent (exit 8); one that stops taking lines later makes a success exit 8.</source>
        <translation>Den Mitschnitt der seriellen Leitung zusätzlich Zeile für Zeile in diese Datei schreiben (der Mitschnitt jeder Sitzung wird ohnehin im Mitschnittordner aufbewahrt). Eine Datei, die nicht geschrieben werden kann, wird vor dem Öffnen des Ports erkannt: Es wird nichts gesendet (Exit-Status 8); nimmt sie später keine Zeilen mehr an, endet ein erfolgreicher Lauf mit 8.</translation>
    </message>
    <message>
        <source>Compares the settings of A and B as a unit holds them (a profile as a download would send it) and prints each field that differs, one per line: its label, its profile key, and its value in A -&gt; its value in B. Bytes outside every field are named by address. Exits 0 when A and B hold the same settings, 6 when they differ.</source>
        <translation>Vergleicht die Einstellungen von A und B so, wie ein Gerät sie hält (ein Profil so, wie ein Schreibvorgang es senden würde), und gibt jedes abweichende Feld in einer Zeile aus: seine Bezeichnung, seinen Profilschlüssel und seinen Wert in A -&gt; seinen Wert in B. Bytes außerhalb aller Felder werden mit ihrer Adresse genannt. Exit-Status 0, wenn A und B dieselben Einstellungen haben, 6, wenn sie abweichen.</translation>
    </message>
    <message>
        <source>Both hold exactly the same settings.</source>
        <translation>Beide haben genau dieselben Einstellungen.</translation>
    </message>
    <message>
        <source>Checks a serial port: that the device exists (else the serial devices that do), that you may open it (its group, whether you are in it, and how to join), whether another program holds or locks it, whether ModemManager runs, and finally opens it as a transfer would and closes it again (unless another program is using it). Exits 0 when the port opens, 2 when it does not.</source>
        <translation>Prüft einen seriellen Port: dass das Gerät existiert (sonst die vorhandenen seriellen Geräte), dass Sie es öffnen dürfen (seine Gruppe, ob Sie dazugehören und wie Sie beitreten), ob ein anderes Programm es hält oder sperrt, ob ModemManager läuft, und öffnet es schließlich wie eine Übertragung und schließt es wieder (außer ein anderes Programm benutzt es). Exit-Status 0, wenn der Port sich öffnet, 2, wenn nicht.</translation>
    </message>
    <message>
        <source>com1..com5, or a device path.</source>
        <translation>com1..com5 oder ein Gerätepfad.</translation>
    </message>
    <message>
        <source>talvimo doctor needs one PORT, e.g. talvimo doctor /dev/ttyUSB0.</source>
        <translation>talvimo doctor braucht einen PORT, z. B. talvimo doctor /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Writes settings into the unit: the fresh window&apos;s defaults, or a profile&apos;s.
The profile is read before the port opens: a file that cannot be used as a profile sends nothing (exit 8). Values that will not reach the unit as written, or will not work there (a text too long for its slot, characters the unit lacks, a password over 4 characters, a number out of its range, a telephone number or password of more than digits and a leading +, an SMS text over 63 characters), are listed on standard error, one line each; with --strict nothing is sent when there are any (exit 9).</source>
        <translation>Schreibt Einstellungen ins Gerät: die Vorgaben des neuen Fensters oder die eines Profils.
Das Profil wird vor dem Öffnen des Ports gelesen: Eine Datei, die nicht als Profil taugt, sendet nichts (Exit-Status 8). Werte, die nicht wie geschrieben im Gerät ankommen oder dort nicht funktionieren (ein Text zu lang für sein Feld, Zeichen, die das Gerät nicht kennt, ein Passwort über 4 Zeichen, eine Zahl außerhalb ihres Bereichs, eine Rufnummer oder ein Passwort mit mehr als Ziffern und einem führenden +, ein SMS-Text über 63 Zeichen), werden auf der Standardfehlerausgabe aufgeführt, je eine Zeile; mit --strict wird nichts gesendet, wenn es welche gibt (Exit-Status 9).</translation>
    </message>
    <message>
        <source>Profile file (.sf) to send.</source>
        <translation>Zu sendende Profildatei (.sf).</translation>
    </message>
    <message>
        <source>Send nothing if any value would not reach the unit as written, or would not work there.</source>
        <translation>Nichts senden, wenn ein Wert nicht wie geschrieben im Gerät ankäme oder dort nicht funktionieren würde.</translation>
    </message>
    <message>
        <source>Read the unit back after writing and compare: exit 6, with the fields that differ, when it does not hold what was sent.</source>
        <translation>Das Gerät nach dem Schreiben zurücklesen und vergleichen: Exit-Status 6 mit den abweichenden Feldern, wenn es nicht enthält, was gesendet wurde.</translation>
    </message>
    <message>
        <source>Read the unit into a backup before writing; write nothing unless the backup is kept.</source>
        <translation>Das Gerät vor dem Schreiben in eine Sicherung lesen; nichts schreiben, wenn die Sicherung nicht aufbewahrt ist.</translation>
    </message>
    <message>
        <source>talvimo download: --backup-first and --no-backup exclude each other.</source>
        <translation>talvimo download: --backup-first und --no-backup schließen einander aus.</translation>
    </message>
    <message>
        <source>Nothing was sent (--strict).</source>
        <translation>Es wurde nichts gesendet (--strict).</translation>
    </message>
    <message>
        <source>talvimo: cannot catch Ctrl+C: %1</source>
        <translation>talvimo: Strg+C kann nicht abgefangen werden: %1</translation>
    </message>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Der Mitschnitt kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Interrupted (%1): the transfer stops.</source>
        <translation>Unterbrochen (%1): Die Übertragung endet.</translation>
    </message>
    <message>
        <source>The unit did not answer. Is it connected and switched on?</source>
        <translation>Das Gerät hat nicht geantwortet. Ist es angeschlossen und eingeschaltet?</translation>
    </message>
    <message>
        <source>The download ended after the unit had taken %1 of %2 bytes%3. It now holds part of the new settings and part of the old: write it again.</source>
        <translation>Das Schreiben endete, nachdem das Gerät %1 von %2 Bytes angenommen hatte%3. Es enthält jetzt teils die neuen und teils die alten Einstellungen: Schreiben Sie es erneut.</translation>
    </message>
    <message>
        <source>, and the port was lost</source>
        <translation>, und der Port ging verloren</translation>
    </message>
    <message>
        <source>The port was lost: the device went away.</source>
        <translation>Der Port ging verloren: Das Gerät ist verschwunden.</translation>
    </message>
    <message>
        <source>The trace was not written: %1</source>
        <translation>Der Mitschnitt wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Prints the 3,584 bytes a download sends, in hex: 16 bytes a line after the address of the first (0000  38 30 36 32 ...). --output writes the raw bytes to a file instead, the 3,584 a backup&apos;s .bin holds.
A profile that cannot be used, or an output that cannot be written whole, is an error (exit 8); values that will not reach the unit as written are listed on standard error.</source>
        <translation>Gibt die 3.584 Bytes, die ein Schreibvorgang sendet, hexadezimal aus: 16 Bytes pro Zeile nach der Adresse des ersten (0000  38 30 36 32 ...). --output schreibt stattdessen die rohen Bytes in eine Datei, die 3.584, die die .bin einer Sicherung enthält.
Ein Profil, das nicht verwendet werden kann, oder eine Ausgabe, die nicht vollständig geschrieben werden kann, ist ein Fehler (Exit-Status 8); Werte, die nicht wie geschrieben im Gerät ankommen, werden auf der Standardfehlerausgabe aufgeführt.</translation>
    </message>
    <message>
        <source>Profile file (.sf) to encode.</source>
        <translation>Zu kodierende Profildatei (.sf).</translation>
    </message>
    <message>
        <source>Write the raw bytes to this file.</source>
        <translation>Die rohen Bytes in diese Datei schreiben.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>write settings (fresh defaults, or --profile) into a unit</source>
        <translation>Einstellungen (neue Vorgaben oder --profile) in ein Gerät schreiben</translation>
    </message>
    <message>
        <source>read a unit&apos;s settings and print them, or save them with --profile</source>
        <translation>Einstellungen eines Geräts lesen und ausgeben oder mit --profile speichern</translation>
    </message>
    <message>
        <source>print the 3,584 bytes a download sends, in hex (or write them to --output)</source>
        <translation>die 3.584 Bytes eines Schreibvorgangs hexadezimal ausgeben (oder nach --output schreiben)</translation>
    </message>
    <message>
        <source>list this machine&apos;s serial ports and whether you can open them</source>
        <translation>die seriellen Ports dieses Rechners auflisten und ob Sie sie öffnen können</translation>
    </message>
    <message>
        <source>check why a port does not open (talvimo doctor PORT)</source>
        <translation>prüfen, warum ein Port sich nicht öffnet (talvimo doctor PORT)</translation>
    </message>
    <message>
        <source>print every setting of a profile, an image file or a unit (port:DEVICE)</source>
        <translation>alle Einstellungen eines Profils, einer Abbilddatei oder eines Geräts (port:GERÄT) ausgeben</translation>
    </message>
    <message>
        <source>print the settings in which two profiles, image files or units differ</source>
        <translation>die Einstellungen ausgeben, in denen sich zwei Profile, Abbilddateien oder Geräte unterscheiden</translation>
    </message>
    <message>
        <source>program many units: a template profile and a table, one row per unit</source>
        <translation>viele Geräte programmieren: ein Vorlagenprofil und eine Tabelle, eine Zeile pro Gerät</translation>
    </message>
    <message>
        <source>write the settings sheet of a profile, an image file or a unit as a PDF</source>
        <translation>das Einstellungsblatt eines Profils, einer Abbilddatei oder eines Geräts als PDF schreiben</translation>
    </message>
    <message>
        <source>the units of the register: list, search, show SIM, export --csv</source>
        <translation>die Geräte des Registers: Liste, Suche, show SIM, export --csv</translation>
    </message>
    <message>
        <source>Usage: talvimo COMMAND [options]   (talvimo COMMAND --help for its options)

Writes settings into a Talvimo alarm unit, reads them back, and more.

Commands:
</source>
        <translation>Aufruf: talvimo BEFEHL [Optionen]   (talvimo BEFEHL --help zeigt seine Optionen)

Schreibt Einstellungen in ein Talvimo-Alarmgerät, liest sie zurück und mehr.

Befehle:
</translation>
    </message>
    <message>
        <source>talvimo: unknown command &quot;%1&quot;.
</source>
        <translation>talvimo: unbekannter Befehl &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>Lists the serial ports this machine has, one per line: device, description, manufacturer, USB vendor:product, serial number, and whether you can open it (yes; no: only the group or user that may; in use: the program holding it), judged without opening any port. Where one of com1..com5 names the device, the name follows it. &quot;-&quot; marks what a port does not tell. talvimo doctor PORT says more about one port.</source>
        <translation>Listet die seriellen Ports dieses Rechners auf, einen pro Zeile: Gerät, Beschreibung, Hersteller, USB-Hersteller:Produkt, Seriennummer und ob Sie ihn öffnen können (yes; no: nur die Gruppe oder der Benutzer, die dürfen; in use: das Programm, das ihn hält), beurteilt, ohne einen Port zu öffnen. Wo einer der Namen com1..com5 das Gerät bezeichnet, folgt der Name. &quot;-&quot; markiert, was ein Port nicht mitteilt. talvimo doctor PORT sagt mehr über einen Port.</translation>
    </message>
    <message>
        <source>talvimo ports takes no arguments.</source>
        <translation>talvimo ports nimmt keine Argumente.</translation>
    </message>
    <message>
        <source>This machine shows no serial ports.</source>
        <translation>Dieser Rechner zeigt keine seriellen Ports.</translation>
    </message>
    <message>
        <source>1 value will not reach the unit as written.</source>
        <translation>1 Wert kommt nicht wie geschrieben im Gerät an.</translation>
    </message>
    <message>
        <source>%1 values will not reach the unit as written.</source>
        <translation>%1 Werte kommen nicht wie geschrieben im Gerät an.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Backing up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Add no line to the journal (backups/journal.csv) for this run.</source>
        <translation>Für diesen Lauf keine Zeile ins Protokoll (backups/journal.csv) schreiben.</translation>
    </message>
    <message>
        <source>talvimo: the unit register cannot be opened: %1</source>
        <translation>talvimo: Das Geräteregister kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>talvimo register import makes it again from the backups and the journal.</source>
        <translation>talvimo register import erstellt es neu aus den Sicherungen und dem Protokoll.</translation>
    </message>
    <message>
        <source>talvimo: the register was not brought up to date: %1</source>
        <translation>talvimo: Das Register wurde nicht aktualisiert: %1</translation>
    </message>
    <message>
        <source>talvimo: %1 of the backups and journal lines could not be read (talvimo register import lists them).</source>
        <translation>talvimo: %1 der Sicherungen und Protokollzeilen konnten nicht gelesen werden (talvimo register import listet sie auf).</translation>
    </message>
    <message>
        <source>--field takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--field erwartet SCHLÜSSEL=WERT, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--not-verified-since takes a date such as 2024-05-01, not &quot;%1&quot;.</source>
        <translation>--not-verified-since erwartet ein Datum wie 2024-05-01, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Units with this number in any telephone field, compared as a number (+358 40 123 4567, 00358401234567 and 040 123 4567 are one).</source>
        <translation>Geräte mit dieser Nummer in einem Rufnummernfeld, als Nummer verglichen (+358 40 123 4567, 00358401234567 und 040 123 4567 sind eine).</translation>
    </message>
    <message>
        <source>Units whose setting KEY (a profile key such as call1, or a control name) holds VALUE.</source>
        <translation>Geräte, deren Einstellung SCHLÜSSEL (ein Profilschlüssel wie call1 oder ein Feldname) WERT enthält.</translation>
    </message>
    <message>
        <source>Units that still have the password they left the factory with.</source>
        <translation>Geräte, die noch das Passwort haben, mit dem sie das Werk verlassen haben.</translation>
    </message>
    <message>
        <source>Units a download left half-written and no download has finished since.</source>
        <translation>Geräte, die ein Schreibvorgang halb geschrieben hinterließ und auf die seither kein Schreibvorgang abgeschlossen wurde.</translation>
    </message>
    <message>
        <source>Units with no verify that passed since DATE (2024-05-01).</source>
        <translation>Geräte ohne bestandene Prüfung seit DATUM (2024-05-01).</translation>
    </message>
    <message>
        <source>Print JSON for programs rather than a table.</source>
        <translation>JSON für Programme statt einer Tabelle ausgeben.</translation>
    </message>
    <message>
        <source>Print JSON.</source>
        <translation>JSON ausgeben.</translation>
    </message>
    <message>
        <source>The register could not be read; it was moved to %1 and is made again.</source>
        <translation>Das Register konnte nicht gelesen werden; es wurde nach %1 verschoben und wird neu erstellt.</translation>
    </message>
    <message>
        <source>Write the PDF to this file (required).</source>
        <translation>Die PDF in diese Datei schreiben (erforderlich).</translation>
    </message>
    <message>
        <source>List only the values that differ from the factory settings.</source>
        <translation>Nur die Werte auflisten, die von den Werkseinstellungen abweichen.</translation>
    </message>
    <message>
        <source>Print the password (else it shows as ••••, and the fingerprint leaves it out). The SHA-256 is then that of the whole settings, as the journal keeps it.</source>
        <translation>Das Passwort ausgeben (sonst erscheint es als ••••, und der Fingerabdruck lässt es aus). Der SHA-256 ist dann der der gesamten Einstellungen, wie das Protokoll ihn aufbewahrt.</translation>
    </message>
    <message>
        <source>a4 or letter (default: the locale&apos;s paper, A4 unless it is Letter).</source>
        <translation>a4 oder letter (Standard: das Papier des Gebietsschemas, A4, außer es ist Letter).</translation>
    </message>
    <message>
        <source>talvimo sheet needs --output and a file name for the PDF.</source>
        <translation>talvimo sheet braucht --output und einen Dateinamen für die PDF.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;.</source>
        <translation>--paper erwartet a4 oder letter, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Prints every setting, one per line: its label as the window shows it, its profile key and its value as the unit holds it (texts in quotes).</source>
        <translation>Gibt jede Einstellung in einer Zeile aus: ihre Bezeichnung wie im Fenster, ihren Profilschlüssel und ihren Wert, wie das Gerät ihn hält (Texte in Anführungszeichen).</translation>
    </message>
    <message>
        <source>The same kinds as %1.</source>
        <translation>Dieselben Arten wie %1.</translation>
    </message>
    <message>
        <source>talvimo %1 takes %2 (see talvimo %1 --help).</source>
        <translation>talvimo %1 erwartet %2 (siehe talvimo %1 --help).</translation>
    </message>
    <message>
        <source>one SOURCE</source>
        <translation>eine QUELLE</translation>
    </message>
    <message>
        <source>two SOURCEs, A and B</source>
        <translation>zwei QUELLEN, A und B</translation>
    </message>
    <message>
        <source>Reading the unit into a backup before writing...</source>
        <translation>Gerät wird vor dem Schreiben in eine Sicherung gelesen...</translation>
    </message>
    <message>
        <source>The unit was not read, so nothing was written to it.</source>
        <translation>Das Gerät wurde nicht gelesen, daher wurde nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>The unit&apos;s settings were not backed up, so nothing was written to it.</source>
        <translation>Die Einstellungen des Geräts wurden nicht gesichert, daher wurde nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherung: %1</translation>
    </message>
    <message>
        <source>The unit was written but could not be read back: it is not verified.</source>
        <translation>Das Gerät wurde geschrieben, konnte aber nicht zurückgelesen werden: Es ist nicht geprüft.</translation>
    </message>
    <message>
        <source>Verify failed: the unit does not hold what was sent (%1 %2, sent -&gt; read back).</source>
        <translation>Prüfung fehlgeschlagen: Das Gerät enthält nicht, was gesendet wurde (%1 %2, gesendet -&gt; zurückgelesen).</translation>
    </message>
    <message>
        <source>Verified: the unit holds exactly what was sent.</source>
        <translation>Geprüft: Das Gerät enthält genau, was gesendet wurde.</translation>
    </message>
    <message>
        <source>talvimo units takes search TEXT, show SIM or export (see talvimo units --help).</source>
        <translation>talvimo units erwartet search TEXT, show SIM oder export (siehe talvimo units --help).</translation>
    </message>
    <message>
        <source>No unit of the register matches.</source>
        <translation>Kein Gerät des Registers passt.</translation>
    </message>
    <message>
        <source>Writes the units found (every unit, or those the conditions name) as a unit table for talvimo batch: a label column and one column per profile key, holding each unit&apos;s last known settings. To change many units: export, edit a column, batch.</source>
        <translation>Schreibt die gefundenen Geräte (alle oder die, die die Bedingungen nennen) als Gerätetabelle für talvimo batch: eine Bezeichnungsspalte und eine Spalte pro Profilschlüssel mit den zuletzt bekannten Einstellungen jedes Geräts. Um viele Geräte zu ändern: exportieren, eine Spalte bearbeiten, batch.</translation>
    </message>
    <message>
        <source>The table to write.</source>
        <translation>Die zu schreibende Tabelle.</translation>
    </message>
    <message>
        <source>Units with TEXT in any setting&apos;s value.</source>
        <translation>Geräte mit TEXT im Wert einer Einstellung.</translation>
    </message>
    <message>
        <source>talvimo units export needs --csv FILE.</source>
        <translation>talvimo units export braucht --csv DATEI.</translation>
    </message>
    <message>
        <source>%1: no settings of this unit are known; left out.</source>
        <translation>%1: Von diesem Gerät sind keine Einstellungen bekannt; ausgelassen.</translation>
    </message>
    <message>
        <source>talvimo units export: %1</source>
        <translation>talvimo units export: %1</translation>
    </message>
    <message>
        <source>%1 units written to %2.</source>
        <translation>%1 Geräte nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>Prints a unit&apos;s last known settings, as talvimo show prints them, then its history, newest first: each transfer, and the settings it changed.</source>
        <translation>Gibt die zuletzt bekannten Einstellungen eines Geräts aus, wie talvimo show sie ausgibt, dann seinen Verlauf, neueste zuerst: jede Übertragung und die Einstellungen, die sie geändert hat.</translation>
    </message>
    <message>
        <source>The unit&apos;s SIM number (any way of writing it), or #ID for a unit without one.</source>
        <translation>Die SIM-Nummer des Geräts (in beliebiger Schreibweise) oder #ID für ein Gerät ohne.</translation>
    </message>
    <message>
        <source>talvimo units show takes one SIM number.</source>
        <translation>talvimo units show erwartet eine SIM-Nummer.</translation>
    </message>
    <message>
        <source>talvimo units show: %1</source>
        <translation>talvimo units show: %1</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings and prints them, or saves them as a profile.
A --profile that cannot be saved is found before the port opens (exit 5, the unit is not touched); if the save still fails after the transfer, the values read are printed instead, so that nothing read is lost.</source>
        <translation>Liest die Einstellungen des Geräts und gibt sie aus oder speichert sie als Profil.
Ein --profile, das nicht gespeichert werden kann, wird vor dem Öffnen des Ports erkannt (Exit-Status 5, das Gerät bleibt unberührt); schlägt das Speichern nach der Übertragung dennoch fehl, werden die gelesenen Werte stattdessen ausgegeben, damit nichts Gelesenes verloren geht.</translation>
    </message>
    <message>
        <source>Save what was read into this profile (.sf).</source>
        <translation>Das Gelesene in diesem Profil (.sf) speichern.</translation>
    </message>
    <message>
        <source>Profile Not Saved: %1</source>
        <translation>Profil nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Nothing was read from the unit.</source>
        <translation>Aus dem Gerät wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>The values read follow on standard output.</source>
        <translation>Die gelesenen Werte folgen auf der Standardausgabe.</translation>
    </message>
    <message>
        <source>remove the backups and traces the retention settings no longer keep</source>
        <translation>Sicherungen und Mitschnitte entfernen, welche die Aufbewahrungseinstellungen nicht mehr vorsehen</translation>
    </message>
    <message>
        <source>journal verify: check that no journal line was edited, removed or inserted</source>
        <translation>journal verify: prüfen, dass keine Protokollzeile bearbeitet, entfernt oder eingefügt wurde</translation>
    </message>
    <message>
        <source>Keep no backup of the unit&apos;s settings for this run (backups are kept in the data folder&apos;s backups/: each unit&apos;s first and its newest 10, as [retention] backups= says).</source>
        <translation>Für diesen Lauf keine Sicherung der Geräteeinstellungen aufbewahren (Sicherungen liegen im Ordner backups/ des Datenordners: von jedem Gerät die erste und die neuesten 10, wie [retention] backups= es festlegt).</translation>
    </message>
    <message>
        <source>talvimo register import: there is no data folder: %1.</source>
        <translation>talvimo register import: Es gibt keinen Datenordner: %1.</translation>
    </message>
    <message>
        <source>Writes the settings sheet of a unit as a PDF, to print and keep in the client&apos;s file: every setting as the window groups and labels it, as the unit holds it, values that differ from the factory settings marked, under a head with the unit&apos;s SIM number, the client as the unit register knows it, the source, the date, the operator and the SHA-256 fingerprint of the settings.
With SOURCE_DATE_EPOCH set, the sheet is dated then, in UTC, and the same settings give the same PDF byte for byte.</source>
        <translation>Schreibt das Einstellungsblatt eines Geräts als PDF, zum Ausdrucken und Ablegen in der Kundenakte: jede Einstellung so gruppiert und bezeichnet wie im Fenster, so wie das Gerät sie hält, von den Werkseinstellungen abweichende Werte markiert, unter einem Kopf mit der SIM-Nummer des Geräts, dem Kunden, wie ihn das Geräteregister kennt, der Quelle, dem Datum, dem Bearbeiter und dem SHA-256-Fingerabdruck der Einstellungen.
Mit gesetztem SOURCE_DATE_EPOCH wird das Blatt auf diesen Zeitpunkt in UTC datiert, und dieselben Einstellungen ergeben Byte für Byte dieselbe PDF.</translation>
    </message>
    <message>
        <source>A profile (.sf), an image file of the unit&apos;s 3,584 bytes (a backup&apos;s .bin), port:DEVICE to read a unit, or unit:SIM for the last settings the unit register knows of a unit.</source>
        <translation>Ein Profil (.sf), eine Abbilddatei mit den 3.584 Bytes des Geräts (die .bin einer Sicherung), port:GERÄT, um ein Gerät zu lesen, oder unit:SIM für die letzten Einstellungen, die das Geräteregister von einem Gerät kennt.</translation>
    </message>
    <message>
        <source>For a support case only: write the unit&apos;s password into the traces of this run as it went over the line (otherwise its bytes are shown as **). Each such trace says so in its first line.</source>
        <translation>Nur für einen Supportfall: das Passwort des Geräts so in die Mitschnitte dieses Laufs schreiben, wie es über die Leitung ging (sonst erscheinen seine Bytes als **). Jeder solche Mitschnitt sagt das in seiner ersten Zeile.</translation>
    </message>
    <message>
        <source>The traces of this run hold the unit&apos;s password in clear (--trace-secrets): delete them once the support case is closed.</source>
        <translation>Die Mitschnitte dieses Laufs enthalten das Passwort des Geräts im Klartext (--trace-secrets): Löschen Sie sie, sobald der Supportfall abgeschlossen ist.</translation>
    </message>
    <message>
        <source>verify: checks that no line of the journal was edited, removed or inserted since it was written. Each line carries the SHA-256 of the line before it; the first line that does not follow is named. Lines written before the chain began (by an earlier version) are taken as they are. The last line&apos;s SHA-256 is printed: noted elsewhere and given to --noted later, it shows that nothing up to that line was changed since.

Exit status: 0 the chain is whole (or there is no journal yet), 6 a line was changed (or the noted line is gone), 8 the journal cannot be read.</source>
        <translation>verify: prüft, dass keine Zeile des Protokolls seit dem Schreiben geändert, entfernt oder eingefügt wurde. Jede Zeile trägt den SHA-256 der Zeile davor; die erste Zeile, die nicht anschließt, wird genannt. Zeilen, die vor Beginn der Kette (von einer früheren Version) geschrieben wurden, werden so genommen, wie sie sind. Der SHA-256 der letzten Zeile wird ausgegeben: anderswo notiert und später an --noted übergeben, zeigt er, dass bis zu dieser Zeile seitdem nichts geändert wurde.

Exit-Status: 0 die Kette ist vollständig (oder es gibt noch kein Protokoll), 6 eine Zeile wurde geändert (oder die notierte Zeile fehlt), 8 das Protokoll kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <translation>Was zu tun ist.</translation>
    </message>
    <message>
        <source>The journal to check (a copy, say); else journal.csv in the backups folder.</source>
        <translation>Das zu prüfende Protokoll (etwa eine Kopie); sonst journal.csv im Sicherungsordner.</translation>
    </message>
    <message>
        <source>The SHA-256 of the last line, as an earlier verify printed it: that line must still be there, unchanged.</source>
        <translation>Der SHA-256 der letzten Zeile, wie ein früheres verify ihn ausgab: Diese Zeile muss noch unverändert vorhanden sein.</translation>
    </message>
    <message>
        <source>talvimo journal takes: verify.</source>
        <translation>talvimo journal nimmt: verify.</translation>
    </message>
    <message>
        <source>talvimo journal verify: there is no data folder: %1.</source>
        <translation>talvimo journal verify: Es gibt keinen Datenordner: %1.</translation>
    </message>
    <message>
        <source>talvimo journal verify: %1 does not exist.</source>
        <translation>talvimo journal verify: %1 existiert nicht.</translation>
    </message>
    <message>
        <source>--noted takes the 64 hex digits of a SHA-256, not &quot;%1&quot;.</source>
        <translation>--noted nimmt die 64 Hexziffern eines SHA-256, nicht „%1“.</translation>
    </message>
    <message>
        <source>talvimo prune: removes the backups and serial traces that the retention settings no longer keep, as every transfer does after it, and prints each file removed. Each unit&apos;s first backup stays, and its newest backups (10 unless [retention] backups= in ~/.config/talvimo/configurator.conf says otherwise); traces stay for 30 days ([retention] traceDays=). A unit is known by the SIM number its backups hold; the backups without one count as one unit&apos;s. Files of other names are never touched.</source>
        <translation>talvimo prune: entfernt die Sicherungen und Mitschnitte der seriellen Leitung, die die Aufbewahrungseinstellungen nicht mehr behalten, wie es jede Übertragung danach tut, und gibt jede entfernte Datei aus. Die erste Sicherung jedes Geräts bleibt, ebenso seine neuesten Sicherungen (10, sofern [retention] backups= in ~/.config/talvimo/configurator.conf nichts anderes festlegt); Mitschnitte bleiben 30 Tage ([retention] traceDays=). Ein Gerät wird an der SIM-Nummer seiner Sicherungen erkannt; Sicherungen ohne SIM-Nummer zählen als die eines Geräts. Dateien mit anderen Namen werden nie angerührt.</translation>
    </message>
    <message>
        <source>Print what would be removed (&quot;would remove FILE&quot;), and remove nothing.</source>
        <translation>Ausgeben, was entfernt würde („would remove FILE“), und nichts entfernen.</translation>
    </message>
    <message>
        <source>talvimo prune takes no arguments, only --dry-run.</source>
        <translation>talvimo prune nimmt keine Argumente, nur --dry-run.</translation>
    </message>
    <message>
        <source>Keeping %1, and %2.</source>
        <translation>Behalten werden %1 und %2.</translation>
    </message>
    <message>
        <source>talvimo prune: there is no backups folder (%1).</source>
        <translation>talvimo prune: Es gibt keinen Sicherungsordner (%1).</translation>
    </message>
    <message>
        <source>talvimo prune: there is no traces folder (%1).</source>
        <translation>talvimo prune: Es gibt keinen Mitschnittordner (%1).</translation>
    </message>
    <message>
        <source>talvimo prune: not removed: %1</source>
        <translation>talvimo prune: nicht entfernt: %1</translation>
    </message>
    <message>
        <source>talvimo: the register knows no settings of unit %1.</source>
        <translation>talvimo: Das Register kennt keine Einstellungen von Gerät %1.</translation>
    </message>
    <message>
        <source>talvimo erase: removes every record of one client&apos;s unit: its backups, the serial traces that hold its SIM number and its rows in the unit register (the register&apos;s file is then vacuumed, so that its freed pages hold nothing of it). Its journal lines become tombstones that keep the time, direction, port and outcome, with a salted SHA-256 in place of the number, the profile, the backup and the label; the salt is kept nowhere, so a tombstone cannot be matched to a number. The journal&apos;s chain is linked again from the first line changed, and the receipt says from which. Profiles the user saved elsewhere are the user&apos;s: the receipt names those the register knows of, and they are not deleted. Asks first on a terminal; without one, --yes is needed. Exit 8 when nothing of the unit is kept.</source>
        <translation>talvimo erase: entfernt alle Aufzeichnungen zum Gerät eines Klienten: seine Sicherungen, die Mitschnitte der seriellen Leitung mit seiner SIM-Nummer und seine Zeilen im Geräteregister (die Datei des Registers wird danach verdichtet, damit ihre freigegebenen Seiten nichts davon enthalten). Seine Protokollzeilen werden zu Löschvermerken, die Zeit, Richtung, Port und Ergebnis behalten, mit einem gesalzenen SHA-256 anstelle der Nummer, des Profils, der Sicherung und der Bezeichnung; das Salz wird nirgends aufbewahrt, sodass ein Löschvermerk keiner Nummer zugeordnet werden kann. Die Kette des Protokolls wird ab der ersten geänderten Zeile neu verknüpft, und der Beleg nennt die Zeile. Profile, die der Benutzer anderswo gespeichert hat, gehören dem Benutzer: Der Beleg nennt die, die das Register kennt, und sie werden nicht gelöscht. Fragt zuerst an einem Terminal; ohne Terminal ist --yes nötig. Exit-Status 8, wenn vom Gerät nichts aufbewahrt ist.</translation>
    </message>
    <message>
        <source>The unit: its SIM number, or #ID as talvimo units lists it.</source>
        <translation>Das Gerät: seine SIM-Nummer oder #ID, wie talvimo units es auflistet.</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Ohne Rückfrage löschen.</translation>
    </message>
    <message>
        <source>talvimo erase takes --unit SIM, and --yes.</source>
        <translation>talvimo erase erwartet --unit SIM und --yes.</translation>
    </message>
    <message>
        <source>talvimo erase: the register cannot be written.</source>
        <translation>talvimo erase: Das Register kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>talvimo erase: %1</source>
        <translation>talvimo erase: %1</translation>
    </message>
    <message>
        <source>talvimo erase: without a terminal to ask on, --yes is needed to erase unit %1.</source>
        <translation>talvimo erase: Ohne Terminal für die Rückfrage ist --yes nötig, um Gerät %1 zu löschen.</translation>
    </message>
    <message>
        <source>Erase every record of unit %1? [y/N] </source>
        <translation>Alle Aufzeichnungen zu Gerät %1 löschen? [y/N] </translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>Nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>talvimo erase: nothing is left of unit %1: no backup, trace, journal line or register row holds it.</source>
        <translation>talvimo erase: Von Gerät %1 ist nichts mehr vorhanden: keine Sicherung, kein Mitschnitt, keine Protokollzeile und keine Registerzeile enthält es.</translation>
    </message>
    <message>
        <source>register import | connect URL | status | sync: the register, and the team&apos;s on a PostgreSQL server</source>
        <translation>register import | connect URL | status | sync: das Geräteregister und das des Teams auf einem PostgreSQL-Server</translation>
    </message>
    <message>
        <source>
Exit status: 0 success, 1 usage, 2 the port did not open, 3 the unit stopped
answering or kept refusing (&quot;Command Over Time&quot;), 4 the unit never answered,
5 the profile (or the backup before a download) was not saved, 6 the settings
differ (diff, download --verify) or a journal line was changed (journal verify),
7 batch: a unit was not programmed, 8 a file could not be used (missing,
unreadable, neither a profile nor a 3,584-byte image, or an output not written
whole: nothing was sent; prune: a file not removed), 9 --strict found values that
would not reach the unit as written (nothing was sent), 10 register sync: the
team register&apos;s server could not be used (the events wait); 128 + the signal&apos;s number
when one stopped it: 130 Ctrl+C, 143 SIGTERM, 129 SIGHUP (the transfer under way
is journalled as stopped, half-written if writing had begun).

Records: every transfer adds a line to journal.csv, and every successful one
keeps a backup of the unit&apos;s settings (NAME.bin, the 3,584 bytes, and NAME.sf, a
profile), in the backups folder of the data folder (~/.local/share/talvimo/backups;
TALVIMO_DATA_DIR moves the data folder). Each unit&apos;s first backup and its newest
10 are kept. --no-backup and --no-journal turn them off for one run.

Every download and upload in which the unit answered leaves a trace of the serial
line in the traces folder of the cache (~/.cache/talvimo/traces; TALVIMO_CACHE_DIR
moves it), kept for 30 days; --trace FILE writes one where you want it. The
[retention] settings in ~/.config/talvimo/configurator.conf (backups=, traceDays=)
change both; talvimo prune applies them at once.
A relative TALVIMO_DATA_DIR or TALVIMO_CACHE_DIR is taken from the folder talvimo
starts in, whatever the current folder is later.

What is kept is personal data: the data, cache and settings folders are yours
alone (mode 0700, every file in them 0600), a folder that is a symbolic link or
another user&apos;s is refused, traces show the unit&apos;s password as ** (--trace-secrets
keeps it for a support case), and each journal line carries the SHA-256 of the
line before it (talvimo journal verify). talvimo erase --unit SIM removes every
record of one client&apos;s unit.</source>
        <translation>
Exit-Status: 0 Erfolg, 1 Aufruffehler, 2 der Port öffnete sich nicht, 3 das
Gerät antwortete nicht mehr oder lehnte wiederholt ab (&quot;Command Over Time&quot;),
4 das Gerät antwortete nie, 5 das Profil (oder die Sicherung vor einem
Schreibvorgang) wurde nicht gespeichert, 6 die Einstellungen weichen ab (diff,
download --verify) oder eine Protokollzeile wurde geändert (journal verify),
7 batch: ein Gerät wurde nicht programmiert, 8 eine Datei war nicht verwendbar
(fehlt, unlesbar, weder Profil noch 3.584-Byte-Abbild, oder eine Ausgabe nicht
vollständig geschrieben: nichts gesendet; prune: eine Datei nicht entfernt),
9 --strict fand Werte, die nicht wie geschrieben im Gerät ankämen (nichts
gesendet), 10 register sync: Der Server des Team-Registers war nicht
nutzbar (die Ereignisse warten); 128 + Nummer des Signals, wenn eines ihn beendete: 130 Strg+C,
143 SIGTERM, 129 SIGHUP (die laufende Übertragung wird als gestoppt
protokolliert, als halb geschrieben, wenn das Schreiben begonnen hatte).

Aufzeichnungen: Jede Übertragung fügt journal.csv eine Zeile hinzu, und jede
erfolgreiche bewahrt eine Sicherung der Geräteeinstellungen auf (NAME.bin, die
3.584 Bytes, und NAME.sf, ein Profil), im Ordner backups des Datenordners
(~/.local/share/talvimo/backups; TALVIMO_DATA_DIR verlegt den Datenordner). Von
jedem Gerät bleiben die erste Sicherung und die neuesten 10 erhalten.
--no-backup und --no-journal schalten sie für einen Lauf ab.

Jedes Schreiben und Lesen, bei dem das Gerät antwortete, hinterlässt einen
Mitschnitt der seriellen Leitung im Ordner traces des Caches
(~/.cache/talvimo/traces; TALVIMO_CACHE_DIR verlegt ihn), wo er 30 Tage lang
bleibt; --trace DATEI schreibt einen dorthin, wo Sie ihn haben wollen. Die
Einstellungen unter [retention] in ~/.config/talvimo/configurator.conf
(backups=, traceDays=) steuern beides; talvimo prune wendet sie sofort an.
Ein relativer TALVIMO_DATA_DIR oder TALVIMO_CACHE_DIR gilt ab dem Ordner, in
dem talvimo startet, gleich welcher Ordner später der aktuelle ist.

Was aufbewahrt wird, sind personenbezogene Daten: Daten-, Cache- und
Einstellungsordner gehören allein Ihnen (Modus 0700, jede Datei darin 0600),
ein Ordner, der ein symbolischer Link ist oder einem anderen Benutzer gehört,
wird abgelehnt, Mitschnitte zeigen das Passwort des Geräts als **
(--trace-secrets behält es für einen Supportfall), und jede Protokollzeile
trägt den SHA-256-Hash der Zeile davor (talvimo journal verify).
talvimo erase --unit SIM löscht alle Aufzeichnungen zum Gerät eines Kunden.</translation>
    </message>
    <message>
        <source>talvimo register import: reads every backup and journal line of the data folder into the unit register (register.sqlite in the data folder). Importing again adds nothing; a line or backup that cannot be read is listed with its reason. A register that cannot be read is moved aside, kept, and made again.
The team&apos;s register on a PostgreSQL server: talvimo register connect URL, disconnect, status and sync (each with --help).</source>
        <translation>talvimo register import: liest jede Sicherung und Protokollzeile des Datenordners in das Geräteregister (register.sqlite im Datenordner). Erneutes Importieren fügt nichts hinzu; eine Zeile oder Sicherung, die nicht gelesen werden kann, wird mit ihrem Grund aufgeführt. Ein Register, das nicht gelesen werden kann, wird beiseitegelegt, aufbewahrt und neu erstellt.
Das Register des Teams auf einem PostgreSQL-Server: talvimo register connect URL, disconnect, status und sync (jeweils mit --help).</translation>
    </message>
    <message>
        <source>talvimo register takes: import, connect URL, disconnect, status or sync.</source>
        <translation>talvimo register erwartet: import, connect URL, disconnect, status oder sync.</translation>
    </message>
    <message>
        <source>talvimo register disconnect: forgets the team register&apos;s address. The register on this laptop stays as it is.</source>
        <translation>talvimo register disconnect: vergisst die Adresse des Team-Registers. Das Register auf diesem Laptop bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>talvimo register connect URL: keeps the address of the team&apos;s register on a PostgreSQL server, such as postgresql://installer@registry.example/care, and tries it once. The password never goes into the address: libpq reads it from ~/.pgpass, or a client certificate stands for it. A server that is not this machine is reached with TLS, its certificate checked (sslmode=verify-full), unless the address says otherwise. TALVIMO_REGISTER_URL, when set, is used instead.</source>
        <translation>talvimo register connect URL: speichert die Adresse des Team-Registers auf einem PostgreSQL-Server, etwa postgresql://installer@registry.example/care, und probiert sie einmal aus. Das Passwort gehört nie in die Adresse: libpq liest es aus ~/.pgpass, oder ein Client-Zertifikat ersetzt es. Ein Server, der nicht dieser Rechner ist, wird über TLS erreicht und sein Zertifikat geprüft (sslmode=verify-full), sofern die Adresse nichts anderes sagt. Ist TALVIMO_REGISTER_URL gesetzt, wird stattdessen sie verwendet.</translation>
    </message>
    <message>
        <source>The server&apos;s address.</source>
        <translation>Die Adresse des Servers.</translation>
    </message>
    <message>
        <source>talvimo register disconnect takes nothing more.</source>
        <translation>talvimo register disconnect erwartet nichts weiter.</translation>
    </message>
    <message>
        <source>talvimo register connect takes the server&apos;s address: postgresql://USER@HOST/DATABASE.</source>
        <translation>talvimo register connect erwartet die Adresse des Servers: postgresql://BENUTZER@HOST/DATENBANK.</translation>
    </message>
    <message>
        <source>talvimo: TALVIMO_REGISTER_URL is set, and is used instead of the stored address while it is.</source>
        <translation>talvimo: TALVIMO_REGISTER_URL ist gesetzt und wird, solange sie gesetzt ist, statt der gespeicherten Adresse verwendet.</translation>
    </message>
    <message>
        <source>The team register&apos;s address is forgotten; the register on this laptop stays.</source>
        <translation>Die Adresse des Team-Registers ist vergessen; das Register auf diesem Laptop bleibt.</translation>
    </message>
    <message>
        <source>The address is kept, but the server could not be used now:</source>
        <translation>Die Adresse ist gespeichert, aber der Server war gerade nicht nutzbar:</translation>
    </message>
    <message>
        <source>The team register at %1 answers; talvimo register sync sends this laptop&apos;s events and fetches the others&apos;.</source>
        <translation>Das Team-Register unter %1 antwortet; talvimo register sync sendet die Ereignisse dieses Laptops und holt die der anderen.</translation>
    </message>
    <message>
        <source>talvimo register status: the team register&apos;s address, how many events of this laptop wait to be sent to it, and when the last sync went through. It does not reach the server (talvimo register sync does).</source>
        <translation>talvimo register status: die Adresse des Team-Registers, wie viele Ereignisse dieses Laptops darauf warten, dorthin gesendet zu werden, und wann die letzte Synchronisierung gelang. Es nimmt keine Verbindung zum Server auf (das tut talvimo register sync).</translation>
    </message>
    <message>
        <source>talvimo register status takes nothing more.</source>
        <translation>talvimo register status erwartet nichts weiter.</translation>
    </message>
    <message>
        <source>talvimo register sync: sends the team register every event of this laptop it does not have yet, then fetches the events the other installers sent. Run it whenever the server can be reached; until then the events wait here, and a sync cut short loses and doubles nothing.</source>
        <translation>talvimo register sync: sendet dem Team-Register jedes Ereignis dieses Laptops, das es noch nicht hat, und holt dann die Ereignisse, die die anderen Installateure gesendet haben. Führen Sie es aus, wann immer der Server erreichbar ist; bis dahin warten die Ereignisse hier, und eine abgebrochene Synchronisierung verliert und verdoppelt nichts.</translation>
    </message>
    <message>
        <source>talvimo register sync takes nothing more.</source>
        <translation>talvimo register sync erwartet nichts weiter.</translation>
    </message>
    <message>
        <source>talvimo register sync: no team register is set (talvimo register connect URL, or TALVIMO_REGISTER_URL).</source>
        <translation>talvimo register sync: Kein Team-Register ist eingestellt (talvimo register connect URL oder TALVIMO_REGISTER_URL).</translation>
    </message>
    <message>
        <source>talvimo batch --ports auto: no USB serial adapter is connected (talvimo ports lists the ports).</source>
        <translation>talvimo batch --ports auto: Kein USB-Seriell-Adapter ist angeschlossen (talvimo ports listet die Ports).</translation>
    </message>
    <message>
        <source>Ports: %1</source>
        <translation>Ports: %1</translation>
    </message>
    <message>
        <source>Programs many units, one after another, through one port: each receives the template profile&apos;s settings with its own row of the unit table over them (a non-blank cell replaces the template&apos;s value). Both files are checked before anything is sent; each problem is listed with its row and column, and nothing is sent while there are any (exit 8).

For each row: switch the unit on; the connect poll runs until it answers, its settings are written (and read back with --verify), and the journal records it. Then switch it off or unplug it: the next unit is polled for once it stops answering (with --pause: once Enter is pressed). A unit that fails does not stop the batch. A port that goes away (a USB adapter unplugged with the unit) is waited for until it is back; a unit under way when it goes is reported interrupted. A summary table follows on standard output.

Exit status: 0 every unit programmed, 7 any unit not, 8 the files have problems (nothing sent), 130 interrupted (Ctrl+C; 143 SIGTERM, 129 SIGHUP): the unit under way is journalled as stopped, half-written if writing began, and the summary printed; --resume goes on from there.

Several ports at once: give --port for each (or --ports auto). Each port polls, writes and verifies its own units; the rows go in table order to whichever port is free next, and each message names its port. A port that goes away or does not open stops that port only (its unit under way is reported interrupted) and the others take the rows left.</source>
        <translation>Programmiert viele Geräte nacheinander über einen Port: Jedes erhält die Einstellungen des Vorlagenprofils, überlagert von seiner eigenen Zeile der Gerätetabelle (eine nicht leere Zelle ersetzt den Wert der Vorlage). Beide Dateien werden geprüft, bevor etwas gesendet wird; jedes Problem wird mit Zeile und Spalte aufgeführt, und nichts wird gesendet, solange es welche gibt (Exit-Status 8).

Für jede Zeile: Gerät einschalten; die Verbindungsabfrage läuft, bis es antwortet, seine Einstellungen werden geschrieben (und mit --verify zurückgelesen), und das Protokoll hält es fest. Dann das Gerät ausschalten oder abziehen: Das nächste Gerät wird abgefragt, sobald es nicht mehr antwortet (mit --pause: sobald Enter gedrückt wird). Ein fehlgeschlagenes Gerät hält die Serie nicht an. Auf einen Port, der verschwindet (ein USB-Adapter, der mit dem Gerät abgezogen wird), wird gewartet, bis er zurück ist; ein Gerät, das gerade in Arbeit war, wird als unterbrochen gemeldet. Eine Übersichtstabelle folgt auf der Standardausgabe.

Exit-Status: 0 alle Geräte programmiert, 7 ein Gerät nicht, 8 die Dateien haben Probleme (nichts gesendet), 130 unterbrochen (Strg+C; 143 SIGTERM, 129 SIGHUP): Das laufende Gerät wird als gestoppt protokolliert, als halb geschrieben, wenn das Schreiben begonnen hatte, und die Übersicht ausgegeben; --resume setzt dort fort.

Mehrere Ports zugleich: Geben Sie --port für jeden an (oder --ports auto). Jeder Port fragt, schreibt und prüft seine eigenen Geräte; die Zeilen gehen in der Reihenfolge der Tabelle an den Port, der als nächster frei wird, und jede Meldung nennt ihren Port. Ein Port, der verschwindet oder sich nicht öffnet, beendet nur diesen Port (sein laufendes Gerät wird als unterbrochen gemeldet), und die anderen übernehmen die übrigen Zeilen.</translation>
    </message>
    <message>
        <source>&quot;auto&quot;: every USB serial adapter connected, in place of --port.</source>
        <translation>&quot;auto&quot;: jeder angeschlossene USB-Seriell-Adapter, anstelle von --port.</translation>
    </message>
    <message>
        <source>Read each unit first, and write only a unit that holds no SIM number yet: one programmed before is reported and left as it is, and its row waits for the next unit.</source>
        <translation>Jedes Gerät zuerst lesen und nur ein Gerät schreiben, das noch keine SIM-Nummer hält: Ein schon programmiertes wird gemeldet und bleibt, wie es ist, und seine Zeile wartet auf das nächste Gerät.</translation>
    </message>
    <message>
        <source>talvimo batch: --ports takes &quot;auto&quot;, in place of --port.</source>
        <translation>talvimo batch: --ports erwartet &quot;auto&quot;, anstelle von --port.</translation>
    </message>
    <message>
        <source>talvimo batch: --pause goes with one port.</source>
        <translation>talvimo batch: --pause geht nur mit einem Port.</translation>
    </message>
    <message>
        <source>talvimo batch: --trace goes with one port (each port&apos;s trace is kept in the traces folder).</source>
        <translation>talvimo batch: --trace geht nur mit einem Port (der Mitschnitt jedes Ports wird im Ordner traces aufbewahrt).</translation>
    </message>
    <message>
        <source>The unit holds the SIM number %1: it was programmed before, and is not written. %2 waits for the next unit.</source>
        <translation>Das Gerät hält die SIM-Nummer %1: Es wurde schon programmiert und wird nicht geschrieben. %2 wartet auf das nächste Gerät.</translation>
    </message>
    <message>
        <source>switch the unit on</source>
        <translation>Gerät einschalten</translation>
    </message>
    <message>
        <source>switch the unit off or unplug it</source>
        <translation>Gerät ausschalten oder abziehen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>The port %1 stopped (%2): the other ports go on.</source>
        <translation>Der Port %1 wurde beendet (%2): Die anderen Ports machen weiter.</translation>
    </message>
    <message>
        <source>Interrupted: every port stops.</source>
        <translation>Unterbrochen: Alle Ports werden beendet.</translation>
    </message>
    <message>
        <source>Reading first</source>
        <translation>Zuerst lesen</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>--local and --server-only exclude each other.</source>
        <translation>--local und --server-only schließen einander aus.</translation>
    </message>
    <message>
        <source>%1: no team register is set (talvimo register connect URL, or TALVIMO_REGISTER_URL).</source>
        <translation>%1: Es ist kein Team-Register eingestellt (talvimo register connect URL oder TALVIMO_REGISTER_URL).</translation>
    </message>
    <message>
        <source>%1: the team server could not be searched: %2.</source>
        <translation>%1: Auf dem Server des Team-Registers konnte nicht gesucht werden: %2.</translation>
    </message>
    <message>
        <source>%1: searched on the team server (%2), which holds every installer&apos;s transfers.</source>
        <translation>%1: auf dem Server des Team-Registers gesucht (%2), der die Übertragungen aller Installateure hält.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register, as of the last sync at %1; talvimo register sync fetches newer transfers.</source>
        <translation>Im Register dieses Laptops gesucht, mit dem Stand der letzten Synchronisierung am %1; talvimo register sync holt neuere Übertragungen.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register only: no sync with the team register has gone through yet (talvimo register sync).</source>
        <translation>Nur im Register dieses Laptops gesucht: Noch keine Synchronisierung mit dem Team-Register ist gelungen (talvimo register sync).</translation>
    </message>
    <message>
        <source>%1: the team server could not be searched: %2. %3</source>
        <translation>%1: Auf dem Server des Team-Registers konnte nicht gesucht werden: %2. %3</translation>
    </message>
    <message>
        <source>With a team register: search this laptop&apos;s register, as of its last sync, without asking the team server.</source>
        <translation>Mit einem Team-Register: im Register dieses Laptops suchen, mit dem Stand seiner letzten Synchronisierung, ohne den Server des Team-Registers zu fragen.</translation>
    </message>
    <message>
        <source>With a team register: search the team server or nothing. When it cannot be searched, say why and exit 10 rather than search this laptop&apos;s register.</source>
        <translation>Mit einem Team-Register: nur auf dem Server des Team-Registers suchen. Kann dort nicht gesucht werden, den Grund nennen und mit 10 enden, statt im Register dieses Laptops zu suchen.</translation>
    </message>
    <message>
        <source>Lists the units of the register: every unit a transfer of this program has reached, by its SIM number, with its last transfer.
  talvimo units                      every unit
  talvimo units search TEXT          units with TEXT in any setting&apos;s value
  talvimo units show SIM             a unit&apos;s settings and history
  talvimo units export --csv FILE    a unit table that talvimo batch takes
The conditions below narrow any of these lists; all that are given must hold.
With a team register, the search runs on the team server when it answers within a couple of seconds, else on this laptop&apos;s register as of its last sync; standard error says which.</source>
        <translation>Listet die Geräte des Registers auf: jedes Gerät, das eine Übertragung dieses Programms erreicht hat, nach SIM-Nummer, mit seiner letzten Übertragung.
  talvimo units                      alle Geräte
  talvimo units search TEXT          Geräte mit TEXT im Wert einer Einstellung
  talvimo units show SIM             Einstellungen und Verlauf eines Geräts
  talvimo units export --csv DATEI   eine Gerätetabelle, die talvimo batch nimmt
Die Bedingungen unten grenzen jede dieser Listen ein; alle angegebenen müssen zutreffen.
Mit einem Team-Register läuft die Suche auf dem Server des Team-Registers, wenn er binnen weniger Sekunden antwortet, sonst im Register dieses Laptops mit dem Stand seiner letzten Synchronisierung; die Standardfehlerausgabe sagt, wo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fills in the settings of a Talvimo GSM alarm unit in one window, writes them into the unit over a serial line (Save Settings), reads them back out of it (Read Settings) and keeps them as profile files (.sf).</source>
        <translation>Füllt die Einstellungen eines Talvimo-GSM-Alarmgeräts in einem Fenster aus, schreibt sie über eine serielle Leitung ins Gerät (Schreiben), liest sie daraus zurück (Auslesen) und bewahrt sie als Profildateien (.sf) auf.</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>This window and %1 hold exactly the same settings.</source>
        <translation>Dieses Fenster und %1 haben genau dieselben Einstellungen.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 Einstellung weicht ab</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 Einstellungen weichen ab</translation>
    </message>
    <message>
        <source>%1 between this window and %2.</source>
        <translation>%1: dieses Fenster und %2.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Abweichende Einstellungen</translation>
    </message>
    <message>
        <source>Profile key: %1</source>
        <translation>Profilschlüssel: %1</translation>
    </message>
</context>
<context>
    <name>DeliveryCheck</name>
    <message>
        <source>longer than %1 characters: not sent</source>
        <translation>länger als %1 Zeichen: wird nicht gesendet</translation>
    </message>
    <message>
        <source>only digits and a leading &quot;+&quot; can be entered here</source>
        <translation>hier können nur Ziffern und ein führendes &quot;+&quot; eingegeben werden</translation>
    </message>
    <message>
        <source>longer than %1 characters: the unit finds no end to it</source>
        <translation>länger als %1 Zeichen: Das Gerät findet kein Ende</translation>
    </message>
    <message>
        <source>1 character will be sent as ?</source>
        <translation>1 Zeichen wird als ? gesendet</translation>
    </message>
    <message>
        <source>%1 characters will be sent as ?</source>
        <translation>%1 Zeichen werden als ? gesendet</translation>
    </message>
    <message>
        <source>longer than %1 characters: only &quot;%2&quot; is sent</source>
        <translation>länger als %1 Zeichen: Nur &quot;%2&quot; wird gesendet</translation>
    </message>
    <message>
        <source>the unit ends the text at character %1: only &quot;%2&quot; is kept</source>
        <translation>das Gerät beendet den Text bei Zeichen %1: Nur &quot;%2&quot; bleibt</translation>
    </message>
    <message>
        <source>not a number: sent as %1</source>
        <translation>keine Zahl: wird als %1 gesendet</translation>
    </message>
    <message>
        <source>out of range: sent as %1</source>
        <translation>außerhalb des Bereichs: wird als %1 gesendet</translation>
    </message>
    <message>
        <source>%1 is sent as %2</source>
        <translation>%1 wird als %2 gesendet</translation>
    </message>
    <message>
        <source>neither 1 (on) nor 0 (off): sent as 0 (off)</source>
        <translation>weder 1 (ein) noch 0 (aus): wird als 0 (aus) gesendet</translation>
    </message>
</context>
<context>
    <name>DeliveryMarks</name>
    <message>
        <source>factory password: change it so that only you can reconfigure the unit</source>
        <translation>Werkspasswort: Ändern Sie es, damit nur Sie das Gerät umkonfigurieren können</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>DiagnoseDialog</name>
    <message>
        <source>Diagnose Port</source>
        <translation>Port prüfen</translation>
    </message>
    <message>
        <source>Port report</source>
        <translation>Portbericht</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Port &quot;%1&quot; opens.</source>
        <translation>Port &quot;%1&quot; lässt sich öffnen.</translation>
    </message>
    <message>
        <source>Port &quot;%1&quot; does not open: %2</source>
        <translation>Port &quot;%1&quot; lässt sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>Erasure</name>
    <message>
        <source>unit %1 has no SIM number: its records cannot be told from those of other units without one.</source>
        <translation>Gerät %1 hat keine SIM-Nummer: Ohne sie lassen sich seine Aufzeichnungen nicht von denen anderer Geräte unterscheiden.</translation>
    </message>
    <message>
        <source>Erased the records of unit %1:</source>
        <translation>Aufzeichnungen zu Gerät %1 gelöscht:</translation>
    </message>
    <message>
        <source>  removed %1</source>
        <translation>  entfernt: %1</translation>
    </message>
    <message>
        <source>  journal: %1 line(s) made tombstones</source>
        <translation>  Protokoll: %1 Zeile(n) zu Löschvermerken gemacht</translation>
    </message>
    <message>
        <source>, its chain linked again from line %1</source>
        <translation>, seine Kette ab Zeile %1 neu verknüpft</translation>
    </message>
    <message>
        <source>  register: %1 event(s), %2 stored settings and %3 unit row removed, the file vacuumed</source>
        <translation>  Register: %1 Ereignis(se), %2 gespeicherte Einstellungen und %3 Gerätezeile entfernt, die Datei verdichtet</translation>
    </message>
    <message>
        <source>Profiles saved elsewhere, not deleted: %1</source>
        <translation>Anderswo gespeicherte Profile, nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>the register: %1</source>
        <translation>das Register: %1</translation>
    </message>
    <message>
        <source>The team register&apos;s server still holds this unit&apos;s events until the erasure reaches it at the next sync: run talvimo register sync now, or Sync Now in Tools &gt; Team Register…. The server then removes them and refuses them from anyone, and every other laptop removes them at its own next sync.</source>
        <translation>Der Server des Team-Registers hält die Ereignisse dieses Geräts, bis die Löschung ihn bei der nächsten Synchronisierung erreicht: Führen Sie jetzt talvimo register sync aus oder wählen Sie Jetzt synchronisieren unter Extras &gt; Team-Register…. Der Server entfernt sie dann, nimmt sie von niemandem mehr an, und jeder andere Laptop entfernt sie bei seiner eigenen nächsten Synchronisierung.</translation>
    </message>
    <message>
        <source>Only the events this laptop knew are erased: those another laptop sent after this one&apos;s last sync, or has not sent yet, are not. Sync before erasing, and erase the unit again if it comes back.</source>
        <translation>Gelöscht werden nur die Ereignisse, die dieser Laptop kannte: die, die ein anderer Laptop nach der letzten Synchronisierung dieses Laptops gesendet hat oder noch nicht gesendet hat, nicht. Synchronisieren Sie vor dem Löschen, und löschen Sie das Gerät erneut, falls es wieder auftaucht.</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-Kartennummer</translation>
    </message>
    <message>
        <source>Familiarity No. 1</source>
        <translation>Familiennummer 1</translation>
    </message>
    <message>
        <source>Familiarity No. 2</source>
        <translation>Familiennummer 2</translation>
    </message>
    <message>
        <source>Familiarity No. 3</source>
        <translation>Familiennummer 3</translation>
    </message>
    <message>
        <source>SMS Alert No.1</source>
        <translation>SMS-Alarmnummer 1</translation>
    </message>
    <message>
        <source>SMS Alert No.2</source>
        <translation>SMS-Alarmnummer 2</translation>
    </message>
    <message>
        <source>SMS Alert No.3</source>
        <translation>SMS-Alarmnummer 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.1</source>
        <translation>Alarmrufnummer 1</translation>
    </message>
    <message>
        <source>Alarm Dial No.2</source>
        <translation>Alarmrufnummer 2</translation>
    </message>
    <message>
        <source>Alarm Dial No.3</source>
        <translation>Alarmrufnummer 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.4</source>
        <translation>Alarmrufnummer 4</translation>
    </message>
    <message>
        <source>Alarm Dial No.5</source>
        <translation>Alarmrufnummer 5</translation>
    </message>
    <message>
        <source>SMS text 1st Watchdog Zone</source>
        <translation>SMS-Text 1. Überwachungszone</translation>
    </message>
    <message>
        <source>SMS text 2nd Watchdog Zone</source>
        <translation>SMS-Text 2. Überwachungszone</translation>
    </message>
    <message>
        <source>SMS text 3rd Watchdog Zone</source>
        <translation>SMS-Text 3. Überwachungszone</translation>
    </message>
    <message>
        <source>SMS text 4th Watchdog Zone</source>
        <translation>SMS-Text 4. Überwachungszone</translation>
    </message>
    <message>
        <source>SMS text 1st 24Hrs Zone</source>
        <translation>SMS-Text 1. 24-h-Zone</translation>
    </message>
    <message>
        <source>SMS text 2nd 24Hrs Zone</source>
        <translation>SMS-Text 2. 24-h-Zone</translation>
    </message>
    <message>
        <source>SMS text 3rd 24Hrs Zone</source>
        <translation>SMS-Text 3. 24-h-Zone</translation>
    </message>
    <message>
        <source>SMS text 1st Panic Button</source>
        <translation>SMS-Text 1. Notruftaste</translation>
    </message>
    <message>
        <source>SMS text 2nd Panic Button</source>
        <translation>SMS-Text 2. Notruftaste</translation>
    </message>
    <message>
        <source>SMS text 3rd Panic Button</source>
        <translation>SMS-Text 3. Notruftaste</translation>
    </message>
    <message>
        <source>SMS text When AC power Goes off more than 30minutes</source>
        <translation>SMS-Text Netzstrom über 30 Minuten aus</translation>
    </message>
    <message>
        <source>SMS text When AC Power goes on(Goes off more than 30minutes then goes on)</source>
        <translation>SMS-Text Netzstrom zurück</translation>
    </message>
    <message>
        <source>SMS text Backup Battery Low Voltage Alert</source>
        <translation>SMS-Text Reserveakku schwach</translation>
    </message>
    <message>
        <source>SMS text Big Red SOS Button</source>
        <translation>SMS-Text große rote SOS-Taste</translation>
    </message>
    <message>
        <source>SMS text Self-Checking Report</source>
        <translation>SMS-Text Selbsttestbericht</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start hour</source>
        <translation>Überwachungszone 1, Beginn Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start minute</source>
        <translation>Überwachungszone 1, Beginn Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start hour</source>
        <translation>Überwachungszone 2, Beginn Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start minute</source>
        <translation>Überwachungszone 2, Beginn Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start hour</source>
        <translation>Überwachungszone 3, Beginn Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start minute</source>
        <translation>Überwachungszone 3, Beginn Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start hour</source>
        <translation>Überwachungszone 4, Beginn Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start minute</source>
        <translation>Überwachungszone 4, Beginn Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end hour</source>
        <translation>Überwachungszone 1, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end minute</source>
        <translation>Überwachungszone 1, Ende Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end hour</source>
        <translation>Überwachungszone 2, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end minute</source>
        <translation>Überwachungszone 2, Ende Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end hour</source>
        <translation>Überwachungszone 3, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end minute</source>
        <translation>Überwachungszone 3, Ende Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end hour</source>
        <translation>Überwachungszone 4, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end minute</source>
        <translation>Überwachungszone 4, Ende Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, hour</source>
        <translation>Medikamenten-Timer 1, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, minute</source>
        <translation>Medikamenten-Timer 1, Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, hour</source>
        <translation>Medikamenten-Timer 2, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, minute</source>
        <translation>Medikamenten-Timer 2, Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, hour</source>
        <translation>Medikamenten-Timer 3, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, minute</source>
        <translation>Medikamenten-Timer 3, Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, hour</source>
        <translation>Medikamenten-Timer 4, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, minute</source>
        <translation>Medikamenten-Timer 4, Minute</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap, hours</source>
        <translation>Selbsttest-Abstand, Stunden</translation>
    </message>
    <message>
        <source>Siren on any Watchdog Zone</source>
        <translation>Sirene bei jeder Überwachungszone</translation>
    </message>
    <message>
        <source>Siren on any 24Hrs Zone</source>
        <translation>Sirene bei jeder 24-h-Zone</translation>
    </message>
    <message>
        <source>Siren on any Panic Button</source>
        <translation>Sirene bei jeder Notruftaste</translation>
    </message>
</context>
<context>
    <name>HalfWrittenGuard</name>
    <message>
        <source>Unit Being Written</source>
        <translation>Gerät wird beschrieben</translation>
    </message>
    <message>
        <source>The unit is being written; stopping now leaves it incomplete.</source>
        <translation>Das Gerät wird beschrieben; jetzt anzuhalten lässt es unvollständig.</translation>
    </message>
    <message>
        <source>Stop writing and close the configurator?</source>
        <translation>Schreiben anhalten und das Programm schließen?</translation>
    </message>
    <message>
        <source>Stop writing and write the unit again from the beginning?</source>
        <translation>Schreiben anhalten und das Gerät von vorn neu schreiben?</translation>
    </message>
    <message>
        <source>Stop writing and read the unit instead?</source>
        <translation>Schreiben anhalten und stattdessen das Gerät lesen?</translation>
    </message>
    <message>
        <source>Stop Writing</source>
        <translation>Schreiben anhalten</translation>
    </message>
    <message>
        <source>Keep Writing</source>
        <translation>Weiter schreiben</translation>
    </message>
    <message>
        <source>Port lost: unit only partly written, press Save Settings again</source>
        <translation>Port verloren: Gerät nur teilweise geschrieben, erneut Schreiben drücken</translation>
    </message>
    <message>
        <source>Unit only partly written: press Save Settings again</source>
        <translation>Gerät nur teilweise geschrieben: erneut Schreiben drücken</translation>
    </message>
    <message>
        <source>The download ended after the unit had taken %1 of %2 bytes%3. It now holds part of the new settings and part of the old: press Save Settings to write it again.</source>
        <translation>Das Schreiben endete, nachdem das Gerät %1 von %2 Bytes angenommen hatte%3. Es enthält jetzt teils die neuen und teils die alten Einstellungen: Drücken Sie erneut Schreiben.</translation>
    </message>
    <message>
        <source>, and the port was lost</source>
        <translation>, und der Port ging verloren</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 bytes, not the 3,584 of a unit&apos;s settings</source>
        <translation>%1 Bytes, nicht die 3.584 der Einstellungen eines Geräts</translation>
    </message>
    <message>
        <source>The register cannot be written: %1</source>
        <translation>Das Register kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: not added to the register: %2</source>
        <translation>%1: nicht ins Register aufgenommen: %2</translation>
    </message>
    <message>
        <source>journal.csv, line %1</source>
        <translation>journal.csv, Zeile %1</translation>
    </message>
    <message>
        <source>%1: not a whole journal line (%2)</source>
        <translation>%1: keine vollständige Protokollzeile (%2)</translation>
    </message>
    <message>
        <source>cut short at the end</source>
        <translation>am Ende abgeschnitten</translation>
    </message>
    <message>
        <source>unreadable fields</source>
        <translation>unlesbare Felder</translation>
    </message>
    <message>
        <source>%1: not a name a backup is given</source>
        <translation>%1: kein Name, den eine Sicherung erhält</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside: %2</source>
        <translation>%1 kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (the window, or a transfer): close it, then try again.</source>
        <translation>%1 ist in einem anderen Programm geöffnet (dem Fenster oder einer Übertragung): schließen Sie es und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>JournalChain</name>
    <message>
        <source>line 1 does not follow the header a journal starts with: it was edited, or the lines before it were removed</source>
        <translation>Zeile 1 schließt nicht an die Kopfzeile an, mit der ein Protokoll beginnt: Sie wurde geändert, oder die Zeilen davor wurden entfernt</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: it repeats line %3, and was inserted</source>
        <translation>Zeile %1 trägt nicht den SHA-256 von Zeile %2: Sie wiederholt Zeile %3 und wurde eingefügt</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: line %3 was inserted (line %4 follows line %5)</source>
        <translation>Zeile %1 trägt nicht den SHA-256 von Zeile %2: Zeile %3 wurde eingefügt (Zeile %4 schließt an Zeile %5 an)</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: lines %3 to %4 were inserted (line %5 follows line %6)</source>
        <translation>Zeile %1 trägt nicht den SHA-256 von Zeile %2: Die Zeilen %3 bis %4 wurden eingefügt (Zeile %5 schließt an Zeile %6 an)</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: line %3 was edited, or a line after it was removed</source>
        <translation>Zeile %1 trägt nicht den SHA-256 von Zeile %2: Zeile %3 wurde geändert, oder eine Zeile danach wurde entfernt</translation>
    </message>
    <message>
        <source>Journal: none yet.</source>
        <translation>Protokoll: noch keines.</translation>
    </message>
    <message>
        <source>Journal: cannot be read: %1</source>
        <translation>Protokoll: kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Journal: changed since it was written: %1.</source>
        <translation>Protokoll: seit dem Schreiben geändert: %1.</translation>
    </message>
    <message>
        <source>Journal: %1 lines of an earlier version, not chained yet; the chain starts with the next transfer.</source>
        <translation>Protokoll: %1 Zeilen einer früheren Version, noch nicht verkettet; die Kette beginnt mit der nächsten Übertragung.</translation>
    </message>
    <message>
        <source>Journal: whole, %1 lines, chained from line %2.</source>
        <translation>Protokoll: vollständig, %1 Zeilen, verkettet ab Zeile %2.</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: it was inserted, or edited</source>
        <translation>Zeile %1 trägt nicht den SHA-256 von Zeile %2: Sie wurde eingefügt oder geändert</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automatisch (System)</translation>
    </message>
    <message>
        <source>The language changes when the configurator starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start des Programms.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>root may open any device</source>
        <translation>root darf jedes Gerät öffnen</translation>
    </message>
    <message>
        <source>root may not read and write it: the system refuses root itself</source>
        <translation>root darf es nicht lesen und schreiben: Das System verweigert es root selbst</translation>
    </message>
    <message>
        <source>%1 may read and write it</source>
        <translation>%1 darf es lesen und schreiben</translation>
    </message>
    <message>
        <source>%1 may not read and write it; member of %2: %3 the group database, %4 this program&apos;s groups</source>
        <translation>%1 darf es nicht lesen und schreiben; Mitglied von %2: %3 in der Gruppendatenbank, %4 in den Gruppen dieses Programms</translation>
    </message>
    <message>
        <source>in</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>not in</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>permission denied: %1 is %2 %3:%4,</source>
        <translation>Zugriff verweigert: %1 ist %2 %3:%4,</translation>
    </message>
    <message>
        <source>yet this program runs as root, which needs neither to be its owner nor a member of a group: the system refuses root itself. A security policy (SELinux, AppArmor), a container without access to the device, or a read-only file system may stand in the way.</source>
        <translation>obwohl dieses Programm als root läuft, das weder Eigentümer noch Gruppenmitglied sein muss: Das System verweigert es root selbst. Eine Sicherheitsrichtlinie (SELinux, AppArmor), ein Container ohne Zugriff auf das Gerät oder ein schreibgeschütztes Dateisystem kann im Weg stehen.</translation>
    </message>
    <message>
        <source>so only its owner, %1, may read and write it.</source>
        <translation>daher darf nur sein Eigentümer %1 es lesen und schreiben.</translation>
    </message>
    <message>
        <source>Use it as %1, or have an administrator give a group (such as dialout) access to it.</source>
        <translation>Verwenden Sie es als %1, oder lassen Sie einen Administrator einer Gruppe (etwa dialout) Zugriff darauf geben.</translation>
    </message>
    <message>
        <source>so only %1 and the members of the group %2 may open it.</source>
        <translation>daher dürfen nur %1 und die Mitglieder der Gruppe %2 es öffnen.</translation>
    </message>
    <message>
        <source>%1 is not in %2: neither in the group database nor in this program&apos;s groups.</source>
        <translation>%1 ist nicht in %2: weder in der Gruppendatenbank noch in den Gruppen dieses Programms.</translation>
    </message>
    <message>
        <source>Fix: join the group (sudo usermod -aG %1 %2), then log out and in again: a new group takes effect only after logging in again.</source>
        <translation>Abhilfe: der Gruppe beitreten (sudo usermod -aG %1 %2), dann ab- und wieder anmelden: Eine neue Gruppe gilt erst nach erneuter Anmeldung.</translation>
    </message>
    <message>
        <source>%1 is in %2 in the group database, but not in this program&apos;s groups: the group was joined after logging in.</source>
        <translation>%1 ist laut Gruppendatenbank in %2, aber nicht in den Gruppen dieses Programms: Der Gruppe wurde nach der Anmeldung beigetreten.</translation>
    </message>
    <message>
        <source>Fix: log out and in again (a new group takes effect only after logging in again).</source>
        <translation>Abhilfe: ab- und wieder anmelden (eine neue Gruppe gilt erst nach erneuter Anmeldung).</translation>
    </message>
    <message>
        <source>%1 is in %2 (in the group database%3), yet the system refuses: a security policy may stand in the way.</source>
        <translation>%1 ist in %2 (in der Gruppendatenbank%3), dennoch verweigert das System: Eine Sicherheitsrichtlinie kann im Weg stehen.</translation>
    </message>
    <message>
        <source> and in this program&apos;s groups</source>
        <translation> und in den Gruppen dieses Programms</translation>
    </message>
    <message>
        <source>Without a group change, the Talvimo package&apos;s udev rule (%1, TAG+=&quot;uaccess&quot;) gives the person at the machine access to common USB-serial adapters</source>
        <translation>Ohne Gruppenänderung gibt die udev-Regel des Talvimo-Pakets (%1, TAG+=&quot;uaccess&quot;) der Person am Rechner Zugriff auf gängige USB-Seriell-Adapter</translation>
    </message>
    <message>
        <source>; it is not installed here.</source>
        <translation>; sie ist hier nicht installiert.</translation>
    </message>
    <message>
        <source>; it is installed, but %1 is no USB adapter.</source>
        <translation>; sie ist installiert, aber %1 ist kein USB-Adapter.</translation>
    </message>
    <message>
        <source>; it is installed, and acts for a user logged in at the machine itself (not over the network) once the adapter is plugged in again.</source>
        <translation>; sie ist installiert und wirkt für einen am Rechner selbst (nicht über das Netz) angemeldeten Benutzer, sobald der Adapter erneut eingesteckt wird.</translation>
    </message>
    <message>
        <source>This machine shows no serial devices: is the adapter plugged in?</source>
        <translation>Dieser Rechner zeigt keine seriellen Geräte: Ist der Adapter eingesteckt?</translation>
    </message>
    <message>
        <source>The serial devices this machine has: %1.</source>
        <translation>Die seriellen Geräte dieses Rechners: %1.</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 bezeichnet %2</translation>
    </message>
    <message>
        <source>in use: %1 (%2)</source>
        <translation>belegt: %1 (%2)</translation>
    </message>
    <message>
        <source>. It is open in %1.</source>
        <translation>. Es ist geöffnet in %1.</translation>
    </message>
    <message>
        <source>%1 does not open: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>no such device: %1</source>
        <translation>kein solches Gerät: %1</translation>
    </message>
    <message>
        <source> is a link to %1, which does not exist</source>
        <translation> ist ein Link auf %1, das nicht existiert</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1, through the link %2</source>
        <translation>%1, über den Link %2</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>not a serial device: %1 is %2.</source>
        <translation>kein serielles Gerät: %1 ist %2.</translation>
    </message>
    <message>
        <source>access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>locks</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>in use: %1: this program is using it (a transfer is under way).</source>
        <translation>belegt: %1: Dieses Programm benutzt es (eine Übertragung läuft).</translation>
    </message>
    <message>
        <source>in use: %1: %2 %3. Let it finish, or close it, then try again.</source>
        <translation>belegt: %1: %2 %3. Lassen Sie es fertig werden oder schließen Sie es, dann erneut versuchen.</translation>
    </message>
    <message>
        <source>no other program</source>
        <translation>kein anderes Programm</translation>
    </message>
    <message>
        <source> (%1 processes of other users not visible)</source>
        <translation> (%1 Prozesse anderer Benutzer nicht sichtbar)</translation>
    </message>
    <message>
        <source>open in</source>
        <translation>geöffnet in</translation>
    </message>
    <message>
        <source>running: it probes a newly plugged adapter with AT commands and holds it for some seconds; wait a little after plugging in, or stop it (sudo systemctl stop ModemManager)</source>
        <translation>läuft: Er prüft einen frisch eingesteckten Adapter mit AT-Befehlen und hält ihn einige Sekunden; nach dem Einstecken kurz warten oder ihn stoppen (sudo systemctl stop ModemManager)</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>läuft nicht</translation>
    </message>
    <message>
        <source>
The port opens.
</source>
        <translation>
Der Port lässt sich öffnen.
</translation>
    </message>
    <message>
        <source>The port does not open: </source>
        <translation>Der Port lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>nein: %1</translation>
    </message>
    <message>
        <source>this program (pid %1)</source>
        <translation>dieses Programm (PID %1)</translation>
    </message>
    <message>
        <source>, the far end of the pseudo-terminal</source>
        <translation>, das andere Ende des Pseudoterminals</translation>
    </message>
    <message>
        <source>pid %1%2</source>
        <translation>PID %1%2</translation>
    </message>
    <message>
        <source>%1 (pid %2%3)</source>
        <translation>%1 (PID %2%3)</translation>
    </message>
    <message>
        <source>has it open</source>
        <translation>hat es geöffnet</translation>
    </message>
    <message>
        <source>is using it</source>
        <translation>benutzt es</translation>
    </message>
    <message>
        <source>holds its lock file %1</source>
        <translation>hält seine Sperrdatei %1</translation>
    </message>
    <message>
        <source>This machine shows no serial ports: is the adapter plugged in?</source>
        <translation>Dieser Rechner zeigt keine seriellen Ports: Ist der Adapter eingesteckt?</translation>
    </message>
    <message>
        <source>The ports this machine has: %1.</source>
        <translation>Die Ports dieses Rechners: %1.</translation>
    </message>
    <message>
        <source>its driver is not installed</source>
        <translation>sein Treiber ist nicht installiert</translation>
    </message>
    <message>
        <source>Install the adapter&apos;s driver (from its maker, or through Windows Update), then unplug the adapter and plug it in again.</source>
        <translation>Installieren Sie den Treiber des Adapters (vom Hersteller oder über Windows Update), ziehen Sie dann den Adapter ab und stecken Sie ihn erneut ein.</translation>
    </message>
    <message>
        <source>it is disabled</source>
        <translation>es ist deaktiviert</translation>
    </message>
    <message>
        <source>Enable it in the Device Manager.</source>
        <translation>Aktivieren Sie es im Geräte-Manager.</translation>
    </message>
    <message>
        <source>its driver does not start it</source>
        <translation>sein Treiber startet es nicht</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it in again; if that does not help, install its driver again.</source>
        <translation>Ziehen Sie den Adapter ab und stecken Sie ihn erneut ein; hilft das nicht, installieren Sie seinen Treiber neu.</translation>
    </message>
    <message>
        <source>Windows refuses its driver, which is not signed</source>
        <translation>Windows lehnt seinen Treiber ab, da er nicht signiert ist</translation>
    </message>
    <message>
        <source>Install a signed driver from the adapter&apos;s maker.</source>
        <translation>Installieren Sie einen signierten Treiber vom Hersteller des Adapters.</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>es ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Plug the adapter in again.</source>
        <translation>Stecken Sie den Adapter erneut ein.</translation>
    </message>
    <message>
        <source>Windows reports problem %1 for it</source>
        <translation>Windows meldet dafür Problemcode %1</translation>
    </message>
    <message>
        <source>The Device Manager says more about it; unplugging the adapter and plugging it in again often helps.</source>
        <translation>Der Geräte-Manager sagt mehr dazu; oft hilft es, den Adapter abzuziehen und erneut einzustecken.</translation>
    </message>
    <message>
        <source>Windows has devices without a working driver, one of which may be the adapter: %1. %2</source>
        <translation>Windows hat Geräte ohne funktionierenden Treiber, eines davon ist vielleicht der Adapter: %1. %2</translation>
    </message>
    <message>
        <source>Windows grants a port to one program at a time and does not tell which program has it. Close the other programs that may use serial ports (a terminal program, another configurator, a modem or GPS tool), then try again.</source>
        <translation>Windows überlässt einen Port immer nur einem Programm und sagt nicht, welches Programm ihn hat. Schließen Sie die anderen Programme, die serielle Ports benutzen könnten (ein Terminalprogramm, ein anderes Konfigurationsprogramm, ein Modem- oder GPS-Werkzeug), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>no such port: %1</source>
        <translation>kein solcher Port: %1</translation>
    </message>
    <message>
        <source>not a serial device: %1 opens, but is no serial port.</source>
        <translation>kein serielles Gerät: %1 lässt sich öffnen, ist aber kein serieller Port.</translation>
    </message>
    <message>
        <source>%1, not among the ports Windows lists</source>
        <translation>%1, nicht unter den Ports, die Windows auflistet</translation>
    </message>
    <message>
        <source>driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>working</source>
        <translation>funktioniert</translation>
    </message>
    <message>
        <source>the adapter does not work: %1. %2</source>
        <translation>der Adapter funktioniert nicht: %1. %2</translation>
    </message>
    <message>
        <source>this user may open it</source>
        <translation>dieser Benutzer darf es öffnen</translation>
    </message>
    <message>
        <source>this user may not open it</source>
        <translation>dieser Benutzer darf es nicht öffnen</translation>
    </message>
    <message>
        <source>permission denied: the port&apos;s driver lets only some users open %1, and this user is not one of them. Ask the administrator of this machine.</source>
        <translation>Zugriff verweigert: Der Treiber des Ports lässt nur bestimmte Benutzer %1 öffnen, und dieser Benutzer gehört nicht dazu. Fragen Sie den Administrator dieses Rechners.</translation>
    </message>
    <message>
        <source>this program holds it</source>
        <translation>dieses Programm hält es</translation>
    </message>
    <message>
        <source>another run of this program holds it</source>
        <translation>eine andere Instanz dieses Programms hält es</translation>
    </message>
    <message>
        <source>in use: %1: another run of this program is using it for a transfer. Let it finish, or close it, then try again.</source>
        <translation>belegt: %1: Eine andere Instanz dieses Programms benutzt es für eine Übertragung. Lassen Sie die Übertragung fertig werden oder schließen Sie die andere Instanz, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>not known: Windows does not tell which program has a port open</source>
        <translation>unbekannt: Windows sagt nicht, welches Programm einen Port geöffnet hat</translation>
    </message>
</context>
<context>
    <name>PortSelector</name>
    <message>
        <source>USB %1</source>
        <translation>USB %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>the data folder</source>
        <translation>der Datenordner</translation>
    </message>
    <message>
        <source>the cache folder</source>
        <translation>der Cache-Ordner</translation>
    </message>
    <message>
        <source>the backups folder</source>
        <translation>der Sicherungsordner</translation>
    </message>
    <message>
        <source>the traces folder</source>
        <translation>der Mitschnittordner</translation>
    </message>
    <message>
        <source>the journal&apos;s folder</source>
        <translation>der Ordner des Protokolls</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link, which personal data is never written through</source>
        <translation>%1 %2 ist ein symbolischer Link, und personenbezogene Daten werden nie über einen solchen geschrieben</translation>
    </message>
    <message>
        <source>%1 %2 belongs to user %3, not to you, and personal data is kept only in a folder of your own</source>
        <translation>%1 %2 gehört dem Benutzer %3, nicht Ihnen, und personenbezogene Daten werden nur in einem eigenen Ordner aufbewahrt</translation>
    </message>
    <message>
        <source>%1 %2 is a folder everyone keeps files in (its sticky bit is set), and personal data is kept only in a folder of your own</source>
        <translation>%1 %2 ist ein Ordner, in dem alle Dateien ablegen (sein Sticky-Bit ist gesetzt), und personenbezogene Daten werden nur in einem eigenen Ordner aufbewahrt</translation>
    </message>
    <message>
        <source>%1 %2 cannot be used: %3</source>
        <translation>%1 %2 kann nicht verwendet werden: %3</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Settings file(*.sf)</source>
        <translation>Einstellungsdatei(*.sf)</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out (is the disk full?)</source>
        <translation>nur %1 von %2 Bytes wurden geschrieben (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The text of %1 holds a line break or a NUL character, which a profile cannot keep.</source>
        <translation>Der Text von %1 enthält einen Zeilenumbruch oder ein NUL-Zeichen, das ein Profil nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The name is a folder.</source>
        <translation>Der Name ist ein Ordner.</translation>
    </message>
    <message>
        <source>The name is no regular file (a pipe or a device).</source>
        <translation>Der Name ist keine reguläre Datei (eine Pipe oder ein Gerät).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is larger than a profile can be (%1 MB).</source>
        <translation>Die Datei ist größer, als ein Profil sein kann (%1 MB).</translation>
    </message>
    <message>
        <source>The file starts as UTF-16 text but is no valid UTF-16.</source>
        <translation>Die Datei beginnt als UTF-16-Text, ist aber kein gültiges UTF-16.</translation>
    </message>
    <message>
        <source>The file is no text file: it holds NUL bytes or control characters (UTF-16 text needs its byte order mark).</source>
        <translation>Die Datei ist keine Textdatei: Sie enthält NUL-Bytes oder Steuerzeichen (UTF-16-Text braucht seine Bytereihenfolgemarke).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds none of a profile&apos;s keys.</source>
        <translation>Die Datei enthält keinen der Schlüssel eines Profils.</translation>
    </message>
</context>
<context>
    <name>Pruning</name>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The backups folder keeps %1, and removed %2: its name sorts after backups it keeps (was the computer&apos;s clock set ahead when it was written?).</source>
        <translation>Im Sicherungsordner bleiben %1; entfernt wurde %2: Sein Name wird nach Sicherungen einsortiert, die bleiben (ging die Uhr des Computers vor, als er geschrieben wurde?).</translation>
    </message>
    <message>
        <source>The traces folder keeps %1, and removed %2: its name sorts after traces it keeps (was the computer&apos;s clock set ahead when it was written?).</source>
        <translation>Im Mitschnittordner bleiben %1; entfernt wurde %2: Sein Name wird nach Mitschnitten einsortiert, die bleiben (ging die Uhr des Computers vor, als er geschrieben wurde?).</translation>
    </message>
    <message>
        <source>The backups folder keeps %1, and removed %2 backups, %3: their names sort after backups it keeps (was the computer&apos;s clock set ahead when they were written?).</source>
        <translation>Im Sicherungsordner bleiben %1; entfernt wurden %2 Sicherungen, %3: Ihre Namen werden nach Sicherungen einsortiert, die bleiben (ging die Uhr des Computers vor, als sie geschrieben wurden?).</translation>
    </message>
    <message>
        <source>The traces folder keeps %1, and removed %2 traces, %3: their names sort after traces it keeps (was the computer&apos;s clock set ahead when they were written?).</source>
        <translation>Im Mitschnittordner bleiben %1; entfernt wurden %2 Mitschnitte, %3: Ihre Namen werden nach Mitschnitten einsortiert, die bleiben (ging die Uhr des Computers vor, als sie geschrieben wurden?).</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>there is no data folder.</source>
        <translation>es gibt keinen Datenordner.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>The register %1 was written by a newer version of Talvimo (its schema %2; this version knows %3): it is read, never changed.</source>
        <translation>Das Register %1 wurde von einer neueren Version von Talvimo geschrieben (sein Schema %2; diese Version kennt %3): Es wird gelesen, nie geändert.</translation>
    </message>
    <message>
        <source>the register is not open.</source>
        <translation>das Register ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>no setting is called &quot;%1&quot;.</source>
        <translation>keine Einstellung heißt &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the register knows no unit %1.</source>
        <translation>das Register kennt kein Gerät %1.</translation>
    </message>
    <message>
        <source>The unit register was not updated: %1 The transfer, its backup and journal line are kept; the next start (or talvimo register import) brings the register up to date.</source>
        <translation>Das Geräteregister wurde nicht aktualisiert: %1 Die Übertragung, ihre Sicherung und Protokollzeile bleiben erhalten; der nächste Start (oder talvimo register import) bringt das Register auf den neuesten Stand.</translation>
    </message>
    <message>
        <source>there is no data folder: %1.</source>
        <translation>es gibt keinen Datenordner: %1.</translation>
    </message>
</context>
<context>
    <name>RegisterSync</name>
    <message>
        <source>The register on this laptop cannot be written (%1). Nothing is lost: the server keeps the events and the next sync fetches them; talvimo register import makes the register again from the backups and the journal if it stays broken.</source>
        <translation>Das Register auf diesem Laptop kann nicht geschrieben werden (%1). Nichts geht verloren: Der Server behält die Ereignisse, und die nächste Synchronisierung holt sie; talvimo register import erstellt das Register aus den Sicherungen und dem Protokoll neu, falls es defekt bleibt.</translation>
    </message>
    <message>
        <source>The team register on %1 is of an older version (its schema %2) that cannot take erasures: the events of erased units stay on the server, and other laptops keep them. Its keeper runs team-register.sql of this version once more, which brings it forward; the erasures wait on this laptop until then.</source>
        <translation>Das Team-Register auf %1 ist eine ältere Version (sein Schema %2), die keine Löschungen annehmen kann: Die Ereignisse gelöschter Geräte bleiben auf dem Server, und andere Laptops behalten sie. Wer ihn betreut, führt team-register.sql dieser Version noch einmal aus, was es auf den neuen Stand bringt; bis dahin warten die Löschungen auf diesem Laptop.</translation>
    </message>
</context>
<context>
    <name>Retention</name>
    <message>
        <source>The setting %1=%2 in %3 is no whole number from 1 to %4; %5 counts.</source>
        <translation>Die Einstellung %1=%2 in %3 ist keine ganze Zahl von 1 bis %4; es gilt %5.</translation>
    </message>
    <message>
        <source>each unit&apos;s first and newest backup</source>
        <translation>von jedem Gerät die erste und die neueste Sicherung</translation>
    </message>
    <message>
        <source>each unit&apos;s first backup and its newest %1</source>
        <translation>von jedem Gerät die erste Sicherung und die neuesten %1</translation>
    </message>
    <message>
        <source>the traces of the last day</source>
        <translation>die Mitschnitte des letzten Tages</translation>
    </message>
    <message>
        <source>the traces of the last %1 days</source>
        <translation>die Mitschnitte der letzten %1 Tage</translation>
    </message>
</context>
<context>
    <name>SerialTrace</name>
    <message>
        <source>no free name in %1</source>
        <translation>kein freier Name in %1</translation>
    </message>
    <message>
        <source>The trace was not kept: %1</source>
        <translation>Der Mitschnitt wurde nicht aufbewahrt: %1</translation>
    </message>
    <message>
        <source>The trace was not kept whole: %1</source>
        <translation>Der Mitschnitt wurde nicht vollständig aufbewahrt: %1</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>SHA-256 of the settings</source>
        <translation>SHA-256 der Einstellungen</translation>
    </message>
    <message>
        <source>SHA-256 without the password</source>
        <translation>SHA-256 ohne das Passwort</translation>
    </message>
    <message>
        <source>Talvimo settings sheet</source>
        <translation>Talvimo-Einstellungsblatt</translation>
    </message>
    <message>
        <source>Talvimo settings sheet %1</source>
        <translation>Talvimo-Einstellungsblatt %1</translation>
    </message>
    <message>
        <source>Talvimo Settings Sheet</source>
        <translation>Talvimo-Einstellungsblatt</translation>
    </message>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-Karten-Nr.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Only the values that differ from the factory settings are listed (%1 of %2), each marked %3.</source>
        <translation>Nur die Werte, die von den Werkseinstellungen abweichen, sind aufgeführt (%1 von %2), jeder mit %3 markiert.</translation>
    </message>
    <message>
        <source>%3 marks a value that differs from the factory settings (%1 of %2 do).</source>
        <translation>%3 markiert einen Wert, der von der Werkseinstellung abweicht (%1 von %2 tun das).</translation>
    </message>
    <message>
        <source> Texts are in quotes, as the unit holds them.</source>
        <translation> Texte stehen in Anführungszeichen, so wie das Gerät sie hält.</translation>
    </message>
    <message>
        <source> The password is not shown.</source>
        <translation> Das Passwort wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>Every value is the factory setting.</source>
        <translation>Alle Werte sind Werkseinstellungen.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>SettingsSource</name>
    <message>
        <source>An empty SOURCE names nothing.</source>
        <translation>Eine leere QUELLE benennt nichts.</translation>
    </message>
    <message>
        <source>&quot;port:&quot; needs a device, e.g. port:/dev/ttyUSB0 or port:com1.</source>
        <translation>&quot;port:&quot; braucht ein Gerät, z. B. port:/dev/ttyUSB0 oder port:com1.</translation>
    </message>
    <message>
        <source>&quot;file:&quot; needs a file name.</source>
        <translation>&quot;file:&quot; braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 is neither a profile (none of a profile&apos;s keys is in it) nor an image of the unit&apos;s 3,584 bytes (it has %2).</source>
        <translation>%1 ist weder ein Profil (keiner der Schlüssel eines Profils steht darin) noch ein Abbild der 3.584 Bytes des Geräts (sie hat %2).</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no SOURCE: give a profile (.sf), an image file of 3,584 bytes, port:DEVICE or unit:SIM.</source>
        <translation>&quot;%1&quot; ist keine QUELLE: Geben Sie ein Profil (.sf), eine Abbilddatei mit 3.584 Bytes, port:GERÄT oder unit:SIM an.</translation>
    </message>
</context>
<context>
    <name>SheetActions</name>
    <message>
        <source>Print Settings Sheet…</source>
        <translation>Einstellungsblatt drucken…</translation>
    </message>
    <message>
        <source>Save Settings Sheet as PDF…</source>
        <translation>Einstellungsblatt als PDF speichern…</translation>
    </message>
    <message>
        <source>Print Settings Sheet</source>
        <translation>Einstellungsblatt drucken</translation>
    </message>
    <message>
        <source>Changed Values Only</source>
        <translation>Nur geänderte Werte</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Passwort zeigen</translation>
    </message>
    <message>
        <source>Save Settings Sheet as PDF</source>
        <translation>Einstellungsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>PDF-Dokument(*.pdf)</translation>
    </message>
    <message>
        <source>Changed values only</source>
        <translation>Nur geänderte Werte</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort zeigen</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Sheet Not Saved</source>
        <translation>Blatt nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>TLamp</name>
    <message>
        <source>Line active</source>
        <translation>Leitung aktiv</translation>
    </message>
    <message>
        <source>Line quiet</source>
        <translation>Leitung still</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port offen</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TMYStatusBar</name>
    <message>
        <source>Serial Port Status</source>
        <translation>Status serieller Port</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TeamAddress</name>
    <message>
        <source>&quot;%1&quot; is no PostgreSQL address such as postgresql://installer@registry.example/care.</source>
        <translation>&quot;%1&quot; ist keine PostgreSQL-Adresse wie postgresql://installer@registry.example/care.</translation>
    </message>
    <message>
        <source>The address holds a password, which the settings would keep in the clear: put it in ~/.pgpass (or use a client certificate) and leave it out of the address.</source>
        <translation>Die Adresse enthält ein Passwort, das die Einstellungen im Klartext speichern würden: Legen Sie es in ~/.pgpass ab (oder verwenden Sie ein Client-Zertifikat) und lassen Sie es aus der Adresse weg.</translation>
    </message>
    <message>
        <source>The value of %1 in the address may not hold blanks, quotes or semicolons.</source>
        <translation>Der Wert von %1 in der Adresse darf keine Leerzeichen, Anführungszeichen oder Semikolons enthalten.</translation>
    </message>
    <message>
        <source>The address holds &quot;%1&quot;, which is none of: host, port, user, dbname, %2.</source>
        <translation>Die Adresse enthält &quot;%1&quot;, das keines von diesen ist: host, port, user, dbname, %2.</translation>
    </message>
    <message>
        <source>The address names no database: postgresql://USER@HOST/DATABASE.</source>
        <translation>Die Adresse nennt keine Datenbank: postgresql://BENUTZER@HOST/DATENBANK.</translation>
    </message>
</context>
<context>
    <name>TeamMark</name>
    <message>
        <source>1 event of this laptop waits to be sent to the team register.</source>
        <translation>1 Ereignis dieses Laptops wartet darauf, ans Team-Register gesendet zu werden.</translation>
    </message>
    <message>
        <source>%1 events of this laptop wait to be sent to the team register.</source>
        <translation>%1 Ereignisse dieses Laptops warten darauf, ans Team-Register gesendet zu werden.</translation>
    </message>
    <message>
        <source>The team register has every event of this laptop.</source>
        <translation>Das Team-Register hat jedes Ereignis dieses Laptops.</translation>
    </message>
    <message>
        <source>A sync is under way.</source>
        <translation>Eine Synchronisierung läuft.</translation>
    </message>
    <message>
        <source>The last sync did not go through: %1</source>
        <translation>Die letzte Synchronisierung ist nicht gelungen: %1</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Letzte Synchronisierung: %1.</translation>
    </message>
    <message>
        <source>Team register</source>
        <translation>Team-Register</translation>
    </message>
</context>
<context>
    <name>TeamRegisterDialog</name>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Team Register</source>
        <translation>Team-Register</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Address of the team register</source>
        <translation>Adresse des Team-Registers</translation>
    </message>
    <message>
        <source>The team&apos;s register on a PostgreSQL server, which every installer&apos;s laptop sends its transfers to and fetches the others&apos; from. The password never goes here: put it in ~/.pgpass, or use a client certificate. A server that is not this computer is reached with TLS and its certificate checked.</source>
        <translation>Das Register des Teams auf einem PostgreSQL-Server, an das der Laptop jedes Installateurs seine Übertragungen sendet und von dem er die der anderen holt. Das Passwort gehört nie hierher: Legen Sie es in ~/.pgpass ab oder verwenden Sie ein Client-Zertifikat. Ein Server, der nicht dieser Rechner ist, wird über TLS erreicht und sein Zertifikat geprüft.</translation>
    </message>
    <message>
        <source>TALVIMO_REGISTER_URL sets the address while it is set.</source>
        <translation>TALVIMO_REGISTER_URL bestimmt die Adresse, solange sie gesetzt ist.</translation>
    </message>
    <message>
        <source>No team register is set: this laptop&apos;s register is its own.</source>
        <translation>Kein Team-Register ist eingestellt: Das Register dieses Laptops ist sein eigenes.</translation>
    </message>
    <message>
        <source>1 event of this laptop waits to be sent.</source>
        <translation>1 Ereignis dieses Laptops wartet auf das Senden.</translation>
    </message>
    <message>
        <source>%1 events of this laptop wait to be sent.</source>
        <translation>%1 Ereignisse dieses Laptops warten auf das Senden.</translation>
    </message>
    <message>
        <source>A sync is under way.</source>
        <translation>Eine Synchronisierung läuft.</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Letzte Synchronisierung: %1.</translation>
    </message>
    <message>
        <source>No sync has gone through yet.</source>
        <translation>Noch keine Synchronisierung ist gelungen.</translation>
    </message>
</context>
<context>
    <name>TeamSearch</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt6sql6-psql)</source>
        <translation>der PostgreSQL-Treiber von Qt ist nicht installiert (das Paket libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>%1 could not be reached safely: its certificate is not one this laptop trusts (%2)</source>
        <translation>%1 war nicht sicher erreichbar: Sein Zertifikat ist keines, dem dieser Laptop vertraut (%2)</translation>
    </message>
    <message>
        <source>%1 refused the login of %2 (%3)</source>
        <translation>%1 hat die Anmeldung von %2 abgelehnt (%3)</translation>
    </message>
    <message>
        <source>%1 holds no team register that %2 may use (%3)</source>
        <translation>%1 hat kein Team-Register, das %2 benutzen darf (%3)</translation>
    </message>
    <message>
        <source>the team register on %1 was set up by a newer version of Talvimo: update Talvimo on this laptop</source>
        <translation>das Team-Register auf %1 wurde von einer neueren Talvimo-Version eingerichtet: Aktualisieren Sie Talvimo auf diesem Laptop</translation>
    </message>
    <message>
        <source>the connection to %1 broke (%2)</source>
        <translation>die Verbindung zu %1 ist abgebrochen (%2)</translation>
    </message>
    <message>
        <source>%1 did not answer in time (%2)</source>
        <translation>%1 hat nicht rechtzeitig geantwortet (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation>%1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the team register on %1 was set up by an older version of Talvimo (its schema %2), which cannot search: its keeper runs team-register.sql of this version once more</source>
        <translation>das Team-Register auf %1 wurde von einer älteren Talvimo-Version eingerichtet (sein Schema %2), die nicht suchen kann: Wer ihn betreut, führt team-register.sql dieser Version noch einmal aus</translation>
    </message>
    <message>
        <source>the transfers that wait on this laptop could not be sent to it first: %1</source>
        <translation>die Übertragungen, die auf diesem Laptop warten, konnten nicht zuerst dorthin gesendet werden: %1</translation>
    </message>
    <message>
        <source>the team register knows no unit %1.</source>
        <translation>das Team-Register kennt kein Gerät %1.</translation>
    </message>
    <message>
        <source>%1 cannot search every transfer yet: what earlier versions or laptops of another country sent is still to be read, which talvimo register sync does</source>
        <translation>%1 kann noch nicht in allen Übertragungen suchen: Was frühere Versionen oder Laptops eines anderen Landes sandten, ist noch zu lesen, was talvimo register sync erledigt</translation>
    </message>
</context>
<context>
    <name>TeamServer</name>
    <message>
        <source>The team register&apos;s server %1 did not answer in time (%2). The events wait on this laptop and go at the next sync.</source>
        <translation>Der Server %1 des Team-Registers hat nicht rechtzeitig geantwortet (%2). Die Ereignisse warten auf diesem Laptop und gehen bei der nächsten Synchronisierung.</translation>
    </message>
    <message>
        <source>The connection to the team register&apos;s server %1 broke (%2). What the server had not confirmed is sent again at the next sync: nothing is lost or doubled.</source>
        <translation>Die Verbindung zum Server %1 des Team-Registers ist abgebrochen (%2). Was der Server nicht bestätigt hatte, wird bei der nächsten Synchronisierung erneut gesendet: Nichts geht verloren oder wird verdoppelt.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 refused the login of %2 (%3). Check the password in ~/.pgpass, or the client certificate, with whoever keeps the server. The events wait on this laptop.</source>
        <translation>Der Server %1 des Team-Registers hat die Anmeldung von %2 abgelehnt (%3). Prüfen Sie das Passwort in ~/.pgpass oder das Client-Zertifikat mit dem, der den Server betreut. Die Ereignisse warten auf diesem Laptop.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 could not be reached safely (%2). Its certificate must be one this laptop trusts (sslrootcert= in the address, or ~/.postgresql/root.crt). The events wait on this laptop.</source>
        <translation>Der Server %1 des Team-Registers war nicht sicher erreichbar (%2). Sein Zertifikat muss eines sein, dem dieser Laptop vertraut (sslrootcert= in der Adresse oder ~/.postgresql/root.crt). Die Ereignisse warten auf diesem Laptop.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 holds no team register that %2 may use (%3). Its keeper sets it up with team-register.sql. The events wait on this laptop.</source>
        <translation>Der Server %1 hält kein Team-Register, das %2 nutzen darf (%3). Wer ihn betreut, richtet es mit team-register.sql ein. Die Ereignisse warten auf diesem Laptop.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 cannot be reached (%2). The events wait on this laptop and go at the next sync; nothing is lost.</source>
        <translation>Der Server %1 des Team-Registers ist nicht erreichbar (%2). Die Ereignisse warten auf diesem Laptop und gehen bei der nächsten Synchronisierung; nichts geht verloren.</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt6sql6-psql): the team register cannot be reached. The events wait on this laptop.</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert (das Paket libqt6sql6-psql): Das Team-Register ist nicht erreichbar. Die Ereignisse warten auf diesem Laptop.</translation>
    </message>
    <message>
        <source>its table meta holds no schema or id</source>
        <translation>seine Tabelle meta enthält kein Schema und keine ID</translation>
    </message>
    <message>
        <source>The team register on %1 was set up by a newer version of Talvimo (its schema %2; this version knows %3). Nothing was sent or fetched: update Talvimo on this laptop. The events wait here.</source>
        <translation>Das Team-Register auf %1 wurde von einer neueren Talvimo-Version eingerichtet (sein Schema %2; diese Version kennt %3). Nichts wurde gesendet oder geholt: Aktualisieren Sie Talvimo auf diesem Laptop. Die Ereignisse warten hier.</translation>
    </message>
</context>
<context>
    <name>TeamSync</name>
    <message>
        <source>The talvimo tool, which sends and fetches the team register&apos;s events, is not installed beside this program.</source>
        <translation>Das Werkzeug talvimo, das die Ereignisse des Team-Registers sendet und holt, ist nicht neben diesem Programm installiert.</translation>
    </message>
    <message>
        <source>The sync with the team register stopped.</source>
        <translation>Die Synchronisierung mit dem Team-Register wurde beendet.</translation>
    </message>
    <message>
        <source>The talvimo tool could not be started: %1</source>
        <translation>Das Werkzeug talvimo konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_mset</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Profile Not Saved</source>
        <translation>Profil nicht gespeichert</translation>
    </message>
    <message>
        <source>Profile Not Loaded</source>
        <translation>Profil nicht geladen</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>More commands. F10 or Alt+T opens them.</source>
        <translation>Weitere Befehle. F10 oder Alt+T öffnet sie.</translation>
    </message>
    <message>
        <source>Tools ▾</source>
        <translation>Extras ▾</translation>
    </message>
    <message>
        <source>More commands (F10)</source>
        <translation>Weitere Befehle (F10)</translation>
    </message>
    <message>
        <source>Units…</source>
        <translation>Geräte…</translation>
    </message>
    <message>
        <source>Diagnose Port…</source>
        <translation>Port prüfen…</translation>
    </message>
    <message>
        <source>Open Traces Folder</source>
        <translation>Mitschnittordner öffnen</translation>
    </message>
    <message>
        <source>About Talvimo Configurator</source>
        <translation>Über Talvimo Configurator</translation>
    </message>
    <message>
        <source>Team Register…</source>
        <translation>Team-Register…</translation>
    </message>
    <message>
        <source>Program Many Units…</source>
        <translation>Viele Geräte programmieren…</translation>
    </message>
</context>
<context>
    <name>TraceFolder</name>
    <message>
        <source>Traces the folder no longer keeps could not be removed: %1.</source>
        <translation>Mitschnitte, die der Ordner nicht mehr behält, konnten nicht entfernt werden: %1.</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>Writing %p %</source>
        <translation>Schreiben %p %</translation>
    </message>
    <message>
        <source>Reading %p %</source>
        <translation>Lesen %p %</translation>
    </message>
</context>
<context>
    <name>TransferRecorder</name>
    <message>
        <source>the system names no %1 folder for this user, and %2 is not set</source>
        <translation>das System nennt für diesen Benutzer keinen %1-Ordner, und %2 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>its profile %1 was not written: %2</source>
        <translation>ihr Profil %1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>there is no data folder (%1).</source>
        <translation>es gibt keinen Datenordner (%1).</translation>
    </message>
    <message>
        <source>The backup was not saved: %1</source>
        <translation>Die Sicherung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The backup&apos;s image was saved, but %1</source>
        <translation>Das Abbild der Sicherung wurde gespeichert, aber %1</translation>
    </message>
    <message>
        <source>The journal was not written: %1</source>
        <translation>Das Protokoll wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>There is no backups folder.</source>
        <translation>Es gibt keinen Sicherungsordner.</translation>
    </message>
    <message>
        <source>The backups folder %1 cannot be used: %2</source>
        <translation>Der Sicherungsordner %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Der Ordner %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>Backups the folder no longer keeps could not be removed: %1.</source>
        <translation>Sicherungen, die der Ordner nicht mehr behält, konnten nicht entfernt werden: %1.</translation>
    </message>
</context>
<context>
    <name>UnitText</name>
    <message>
        <source>Com Is Error</source>
        <translation>Portfehler</translation>
    </message>
    <message>
        <source>Com Is Close</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source>Connecting device....</source>
        <translation>Verbinde Gerät....</translation>
    </message>
    <message>
        <source>UpLoading....</source>
        <translation>Lese....</translation>
    </message>
    <message>
        <source>DownLoad Success</source>
        <translation>Schreiben erfolgreich</translation>
    </message>
    <message>
        <source>UpLoad Success</source>
        <translation>Lesen erfolgreich</translation>
    </message>
    <message>
        <source>Command Over Time</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>port error</source>
        <translation>Portfehler</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>verify failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Load into Window</source>
        <translation>Ins Fenster laden</translation>
    </message>
    <message>
        <source>Compare with Window</source>
        <translation>Mit Fenster vergleichen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Search any setting, or a telephone number</source>
        <translation>Beliebige Einstellung oder Rufnummer suchen</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM-Nummer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Letzte Übertragung</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Half-written</source>
        <translation>Halb geschrieben</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>The register cannot be opened: %1</source>
        <translation>Das Register kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>, half-written</source>
        <translation>, halb geschrieben</translation>
    </message>
    <message>
        <source>, batch: %1</source>
        <translation>, Serie: %1</translation>
    </message>
    <message>
        <source>, by %1</source>
        <translation>, von %1</translation>
    </message>
    <message>
        <source>the first settings known</source>
        <translation>die ersten bekannten Einstellungen</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation>Nicht geladen</translation>
    </message>
    <message>
        <source>The unit&apos;s settings were not loaded: %1</source>
        <translation>Die Einstellungen des Geräts wurden nicht geladen: %1</translation>
    </message>
    <message>
        <source>The unit</source>
        <translation>Das Gerät</translation>
    </message>
    <message>
        <source>Erase This Unit&apos;s Records…</source>
        <translation>Aufzeichnungen des Geräts löschen…</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>Erase This Unit&apos;s Records</source>
        <translation>Aufzeichnungen des Geräts löschen</translation>
    </message>
    <message>
        <source>Erase every record of unit %1?

Its backups, the serial traces that hold its number and its rows in the register are removed; its journal lines keep only the time, direction and outcome. Profiles saved elsewhere stay. This cannot be undone.</source>
        <translation>Alle Aufzeichnungen zu Gerät %1 löschen?

Seine Sicherungen, die Mitschnitte der seriellen Leitung mit seiner Nummer und seine Zeilen im Geräteregister werden entfernt; von seinen Protokollzeilen bleiben nur Zeit, Richtung und Ergebnis. Anderswo gespeicherte Profile bleiben erhalten. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Unit&apos;s Records Erased</source>
        <translation>Aufzeichnungen des Geräts gelöscht</translation>
    </message>
    <message>
        <source>The talvimo tool could not be started: %1</source>
        <translation>Das Werkzeug talvimo konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The search on the team server stopped.</source>
        <translation>Die Suche auf dem Server des Team-Registers brach ab.</translation>
    </message>
    <message>
        <source>Searched on the team server: every installer&apos;s transfers.</source>
        <translation>Auf dem Server des Team-Registers gesucht: die Übertragungen aller Installateure.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register, as of the last sync at %1.</source>
        <translation>Im Register dieses Laptops gesucht, mit dem Stand der letzten Synchronisierung am %1.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register only: it has not synced with the team server yet.</source>
        <translation>Nur im Register dieses Laptops gesucht: Er hat sich noch nicht mit dem Team-Register synchronisiert.</translation>
    </message>
    <message>
        <source>Searching the team server…</source>
        <translation>Suche auf dem Server des Team-Registers…</translation>
    </message>
    <message>
        <source>The team server could not be searched (the reason shows when the mouse rests here).</source>
        <translation>Auf dem Server des Team-Registers konnte nicht gesucht werden (der Grund erscheint, wenn die Maus hier ruht).</translation>
    </message>
    <message>
        <source>This unit&apos;s transfers reach this laptop&apos;s register with the next sync.</source>
        <translation>Die Übertragungen dieses Geräts erreichen das Register dieses Laptops mit der nächsten Synchronisierung.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s history on the team server…</source>
        <translation>Lese den Verlauf des Geräts auf dem Server des Team-Registers…</translation>
    </message>
    <message>
        <source>This unit&apos;s settings and records reach this laptop&apos;s register with the next sync.</source>
        <translation>Die Einstellungen und Aufzeichnungen dieses Geräts erreichen das Register dieses Laptops mit der nächsten Synchronisierung.</translation>
    </message>
</context>
<context>
    <name>WindowRecords</name>
    <message>
        <source>Verify Unit</source>
        <translation>Gerät prüfen</translation>
    </message>
    <message>
        <source>The unit</source>
        <translation>Das Gerät</translation>
    </message>
    <message>
        <source>Compare with Profile</source>
        <translation>Mit Profil vergleichen</translation>
    </message>
    <message>
        <source>Settings file(*.sf)</source>
        <translation>Einstellungsdatei(*.sf)</translation>
    </message>
    <message>
        <source>Settings image(*.bin)</source>
        <translation>Einstellungsabbild(*.bin)</translation>
    </message>
    <message>
        <source>All files(*)</source>
        <translation>Alle Dateien(*)</translation>
    </message>
    <message>
        <source>Compare with Profile…</source>
        <translation>Mit Profil vergleichen…</translation>
    </message>
    <message>
        <source>Recent Profiles</source>
        <translation>Zuletzt verwendete Profile</translation>
    </message>
    <message>
        <source>Back up the unit before writing</source>
        <translation>Gerät vor dem Schreiben sichern</translation>
    </message>
    <message>
        <source>Save Settings first reads the unit into a backup, and writes only once it is kept.</source>
        <translation>Schreiben liest das Gerät zuerst in eine Sicherung und schreibt erst, wenn diese aufbewahrt ist.</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Sicherungsordner öffnen</translation>
    </message>
    <message>
        <source>A transfer is under way. Wait until it ends, or press Stop first.</source>
        <translation>Eine Übertragung läuft. Warten Sie, bis sie endet, oder drücken Sie zuerst Stopp.</translation>
    </message>
    <message>
        <source>The file cannot be compared.</source>
        <translation>Die Datei kann nicht verglichen werden.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Clear Recent Profiles</source>
        <translation>Liste der Profile leeren</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>Das Profil %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>There is no backups folder, and none can be made.</source>
        <translation>Es gibt keinen Sicherungsordner, und es kann keiner angelegt werden.</translation>
    </message>
    <message>
        <source>The backups folder %1 could not be opened.</source>
        <translation>Der Sicherungsordner %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The unit&apos;s settings could not be backed up, so nothing was written to the unit.</source>
        <translation>Die Einstellungen des Geräts konnten nicht gesichert werden, daher wurde nichts ins Gerät geschrieben.</translation>
    </message>
</context>
<context>
    <name>frm_mset</name>
    <message>
        <source>Talvimo Configurator Ver1.00</source>
        <translation>Talvimo Configurator Ver1.00</translation>
    </message>
    <message>
        <source>Tips: 1. The SMS Contents Max. 63 Characters, when the event activated, will send the SMS to all SMS Alert Numbers and dial the  Alarm Dial Numbers one by one for 3  times if nobody </source>
        <translation>Hinweise: 1. SMS-Text max. 63 Zeichen. Bei einem Ereignis geht die SMS an alle SMS-Alarmnummern, und die Alarmrufnummern werden nacheinander 3-mal angerufen, falls niemand</translation>
    </message>
    <message>
        <source>answer the  calling. if any Alarm Dial Number answered it, the unit will create two way voice communication and not call the others  any more.</source>
        <translation>abhebt. Nimmt eine Alarmrufnummer ab, stellt das Gerät eine Sprechverbindung her und ruft die übrigen nicht mehr an.</translation>
    </message>
    <message>
        <source>2. The Self-Checking Report SMS and External power status condition  SMS will only send to the SMS Alert No.1,  will not dial any numbers.</source>
        <translation>2. Die SMS des Selbsttestberichts und zum externen Strom gehen nur an SMS-Alarmnummer 1; es wird keine Nummer angerufen.</translation>
    </message>
    <message>
        <source>Wireless Siren(Optional Function) : Please ensure your product can support this function  before you setup it.</source>
        <translation>Funksirene (optional): Prüfen Sie vor dem Einrichten, ob Ihr Gerät diese Funktion unterstützt.</translation>
    </message>
    <message>
        <source>Attention: Please switch on the unit after you press&quot;Save Settings&quot; button!</source>
        <translation>Achtung: Schalten Sie das Gerät ein, nachdem Sie &quot;Schreiben&quot; gedrückt haben!</translation>
    </message>
    <message>
        <source>COM Settings</source>
        <translation>COM-Einstellungen</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Com port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>The serial port the unit is connected to: com1 to com5, or a device such as /dev/ttyUSB0.</source>
        <translation>Der serielle Port, an dem das Gerät hängt: com1 bis com5 oder ein Gerät wie /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Writes the settings in this window into the unit. Switch the unit on after pressing it.</source>
        <translation>Schreibt die Einstellungen dieses Fensters ins Gerät. Danach das Gerät einschalten.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Saves the settings in this window to a profile file.</source>
        <translation>Speichert die Einstellungen dieses Fensters in eine Profildatei.</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Loads a profile file into this window.</source>
        <translation>Lädt eine Profildatei in dieses Fenster.</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings into this window.</source>
        <translation>Liest die Einstellungen des Geräts in dieses Fenster.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops the transfer and closes the port.</source>
        <translation>Hält die Übertragung an und schließt den Port.</translation>
    </message>
    <message>
        <source>Telephone Number Settings</source>
        <translation>Rufnummern</translation>
    </message>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-Nr.</translation>
    </message>
    <message>
        <source>Familiarity No. 1</source>
        <translation>Familien-Nr. 1</translation>
    </message>
    <message>
        <source>Familiarity No. 2</source>
        <translation>Familien-Nr. 2</translation>
    </message>
    <message>
        <source>Familiarity No. 3</source>
        <translation>Familien-Nr. 3</translation>
    </message>
    <message>
        <source>SMS Alert No.1</source>
        <translation>SMS-Alarm 1</translation>
    </message>
    <message>
        <source>SMS Alert No.2</source>
        <translation>SMS-Alarm 2</translation>
    </message>
    <message>
        <source>SMS Alert No.3</source>
        <translation>SMS-Alarm 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.1</source>
        <translation>Alarmruf Nr. 1</translation>
    </message>
    <message>
        <source>Alarm Dial No.2</source>
        <translation>Alarmruf Nr. 2</translation>
    </message>
    <message>
        <source>Alarm Dial No.3</source>
        <translation>Alarmruf Nr. 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.4</source>
        <translation>Alarmruf Nr. 4</translation>
    </message>
    <message>
        <source>Alarm Dial No.5</source>
        <translation>Alarmruf Nr. 5</translation>
    </message>
    <message>
        <source>Tips: Please add the country code if can not receive SMS.</source>
        <translation>Hinweis: Ländervorwahl ergänzen, wenn keine SMS ankommt.</translation>
    </message>
    <message>
        <source>Unit&apos;s SIM card number</source>
        <translation>SIM-Kartennummer des Geräts</translation>
    </message>
    <message>
        <source>Telephone number, up to 20 digits; add the country code if SMS does not arrive.</source>
        <translation>Rufnummer, bis zu 20 Ziffern; Ländervorwahl ergänzen, wenn keine SMS ankommt.</translation>
    </message>
    <message>
        <source>Familiarity number 1</source>
        <translation>Familiennummer 1</translation>
    </message>
    <message>
        <source>Familiarity number 2</source>
        <translation>Familiennummer 2</translation>
    </message>
    <message>
        <source>Familiarity number 3</source>
        <translation>Familiennummer 3</translation>
    </message>
    <message>
        <source>SMS alert number 1</source>
        <translation>SMS-Alarmnummer 1</translation>
    </message>
    <message>
        <source>Telephone number, up to 20 digits; add the country code if SMS does not arrive. Self-checking and power reports go to number 1 only.</source>
        <translation>Rufnummer, bis zu 20 Ziffern; Ländervorwahl ergänzen, wenn keine SMS ankommt. Selbsttest- und Stromberichte gehen nur an Nummer 1.</translation>
    </message>
    <message>
        <source>SMS alert number 2</source>
        <translation>SMS-Alarmnummer 2</translation>
    </message>
    <message>
        <source>SMS alert number 3</source>
        <translation>SMS-Alarmnummer 3</translation>
    </message>
    <message>
        <source>Alarm dial number 1</source>
        <translation>Alarmrufnummer 1</translation>
    </message>
    <message>
        <source>Alarm dial number 2</source>
        <translation>Alarmrufnummer 2</translation>
    </message>
    <message>
        <source>Alarm dial number 3</source>
        <translation>Alarmrufnummer 3</translation>
    </message>
    <message>
        <source>Alarm dial number 4</source>
        <translation>Alarmrufnummer 4</translation>
    </message>
    <message>
        <source>Alarm dial number 5</source>
        <translation>Alarmrufnummer 5</translation>
    </message>
    <message>
        <source>Watchdog Zone SMS Alert Message Contents: For monitoring activites of Daily Living. when the  detector in this  zone hasn&apos;t activated  will  alarm. </source>
        <translation>SMS-Alarmtext der Überwachungszonen: zur Beobachtung der täglichen Aktivitäten. Alarmiert, wenn der Melder der Zone nicht ausgelöst hat.</translation>
    </message>
    <message>
        <source>1st Watchdog Zone</source>
        <translation>1. Überwachungszone</translation>
    </message>
    <message>
        <source>2nd Watchdog Zone</source>
        <translation>2. Überwachungszone</translation>
    </message>
    <message>
        <source>3rd Watchdog Zone</source>
        <translation>3. Überwachungszone</translation>
    </message>
    <message>
        <source>4th Watchdog Zone</source>
        <translation>4. Überwachungszone</translation>
    </message>
    <message>
        <source>SMS text for the 1st watchdog zone</source>
        <translation>SMS-Text der 1. Überwachungszone</translation>
    </message>
    <message>
        <source>Up to 63 characters.</source>
        <translation>Bis zu 63 Zeichen.</translation>
    </message>
    <message>
        <source>SMS text for the 2nd watchdog zone</source>
        <translation>SMS-Text der 2. Überwachungszone</translation>
    </message>
    <message>
        <source>SMS text for the 3rd watchdog zone</source>
        <translation>SMS-Text der 3. Überwachungszone</translation>
    </message>
    <message>
        <source>SMS text for the 4th watchdog zone</source>
        <translation>SMS-Text der 4. Überwachungszone</translation>
    </message>
    <message>
        <source>24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas leakage, water leakage, smoke&amp;&amp; fire events.</source>
        <translation>SMS-Alarmtext der 24-h-Zonen: zur Überwachung des Wohnumfelds, z. B. Gas- und Wasserlecks, Rauch &amp;&amp; Feuer.</translation>
    </message>
    <message>
        <source>1st 24Hrs Zone</source>
        <translation>1. 24-h-Zone</translation>
    </message>
    <message>
        <source>2nd 24Hrs Zone</source>
        <translation>2. 24-h-Zone</translation>
    </message>
    <message>
        <source>3rd 24Hrs Zone</source>
        <translation>3. 24-h-Zone</translation>
    </message>
    <message>
        <source>SMS text for the 1st 24-hour zone</source>
        <translation>SMS-Text der 1. 24-Stunden-Zone</translation>
    </message>
    <message>
        <source>SMS text for the 2nd 24-hour zone</source>
        <translation>SMS-Text der 2. 24-Stunden-Zone</translation>
    </message>
    <message>
        <source>SMS text for the 3rd 24-hour zone</source>
        <translation>SMS-Text der 3. 24-Stunden-Zone</translation>
    </message>
    <message>
        <source>Panic Button SMS Alert Message Contents: For portable panic buttons to ask for help in emergency condtions.</source>
        <translation>SMS-Alarmtext der Notruftasten: tragbare Notruftasten, um im Notfall Hilfe zu rufen.</translation>
    </message>
    <message>
        <source>1st Panic Button</source>
        <translation>1. Notruftaste</translation>
    </message>
    <message>
        <source>2nd Panic Button</source>
        <translation>2. Notruftaste</translation>
    </message>
    <message>
        <source>3rd Panic Button</source>
        <translation>3. Notruftaste</translation>
    </message>
    <message>
        <source>SMS text for the 1st panic button</source>
        <translation>SMS-Text der 1. Notruftaste</translation>
    </message>
    <message>
        <source>SMS text for the 2nd panic button</source>
        <translation>SMS-Text der 2. Notruftaste</translation>
    </message>
    <message>
        <source>SMS text for the 3rd panic button</source>
        <translation>SMS-Text der 3. Notruftaste</translation>
    </message>
    <message>
        <source>Extenal Power Status SMS Alert Message Contents</source>
        <translation>SMS-Alarmtext zum externen Strom</translation>
    </message>
    <message>
        <source>When AC power Goes off more than 30minutes</source>
        <translation>Wenn der Netzstrom über 30 Minuten ausfällt</translation>
    </message>
    <message>
        <source>When AC Power goes on(Goes off more than 30minutes then goes on)</source>
        <translation>Wenn der Netzstrom zurückkehrt (nach über 30 Minuten Ausfall)</translation>
    </message>
    <message>
        <source>Backup Battery Low Voltage Alert</source>
        <translation>Reserveakku schwach</translation>
    </message>
    <message>
        <source>SMS text when AC power goes off for 30 minutes</source>
        <translation>SMS-Text, wenn der Netzstrom 30 Minuten ausfällt</translation>
    </message>
    <message>
        <source>SMS text when AC power comes back on</source>
        <translation>SMS-Text, wenn der Netzstrom zurückkehrt</translation>
    </message>
    <message>
        <source>SMS text when the backup battery is low</source>
        <translation>SMS-Text, wenn der Reserveakku schwach ist</translation>
    </message>
    <message>
        <source>Big Red SOS Button &amp;&amp; Self-Checking Report SMS Alert Message Contents</source>
        <translation>SMS-Alarmtext der großen roten SOS-Taste &amp;&amp; des Selbsttestberichts</translation>
    </message>
    <message>
        <source>Big Red SOS Button</source>
        <translation>Große rote SOS-Taste</translation>
    </message>
    <message>
        <source>Self-Checking Report</source>
        <translation>Selbsttestbericht</translation>
    </message>
    <message>
        <source>SMS text for the big red SOS button</source>
        <translation>SMS-Text der großen roten SOS-Taste</translation>
    </message>
    <message>
        <source>SMS text for the self-checking report</source>
        <translation>SMS-Text des Selbsttestberichts</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap</source>
        <translation>Selbsttest-Abstand</translation>
    </message>
    <message>
        <source>Hours(0-240Hours)</source>
        <translation>Stunden (0-240 Stunden)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>(4 digits)</source>
        <translation>(4 Ziffern)</translation>
    </message>
    <message>
        <source>Medicine Alert Timers:</source>
        <translation>Medikamenten-Timer:</translation>
    </message>
    <message>
        <source>Hour Minute</source>
        <translation>Std.  Min.</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>Timer 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Timer 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Timer 3</translation>
    </message>
    <message>
        <source>Timer  4</source>
        <translation>Timer 4</translation>
    </message>
    <message>
        <source>Watchdog Zone Time Preset:</source>
        <translation>Zeiten der Überwachungszonen:</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Hour   Minute</source>
        <translation>Std.   Min.</translation>
    </message>
    <message>
        <source>1st  Watchdog ZoneTime</source>
        <translation>1. Überwachungszone</translation>
    </message>
    <message>
        <source>2nd Watchdog Zone Time</source>
        <translation>2. Überwachungszone</translation>
    </message>
    <message>
        <source>3rd Watchdog Zone Time</source>
        <translation>3. Überwachungszone</translation>
    </message>
    <message>
        <source>4th Watchdog Zone Time</source>
        <translation>4. Überwachungszone</translation>
    </message>
    <message>
        <source>The unit&apos;s password, 4 digits.</source>
        <translation>Das Passwort des Geräts, 4 Ziffern.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start hour</source>
        <translation>Überwachungszone 1, Beginn Stunde</translation>
    </message>
    <message>
        <source>Hour, 0 to 24.</source>
        <translation>Stunde, 0 bis 24.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start minute</source>
        <translation>Überwachungszone 1, Beginn Minute</translation>
    </message>
    <message>
        <source>Minute, 0 to 59.</source>
        <translation>Minute, 0 bis 59.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end hour</source>
        <translation>Überwachungszone 1, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end minute</source>
        <translation>Überwachungszone 1, Ende Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start hour</source>
        <translation>Überwachungszone 2, Beginn Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start minute</source>
        <translation>Überwachungszone 2, Beginn Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end hour</source>
        <translation>Überwachungszone 2, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end minute</source>
        <translation>Überwachungszone 2, Ende Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start hour</source>
        <translation>Überwachungszone 3, Beginn Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start minute</source>
        <translation>Überwachungszone 3, Beginn Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end hour</source>
        <translation>Überwachungszone 3, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end minute</source>
        <translation>Überwachungszone 3, Ende Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start hour</source>
        <translation>Überwachungszone 4, Beginn Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start minute</source>
        <translation>Überwachungszone 4, Beginn Minute</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end hour</source>
        <translation>Überwachungszone 4, Ende Stunde</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end minute</source>
        <translation>Überwachungszone 4, Ende Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, hour</source>
        <translation>Medikamenten-Timer 1, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, minute</source>
        <translation>Medikamenten-Timer 1, Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, hour</source>
        <translation>Medikamenten-Timer 2, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, minute</source>
        <translation>Medikamenten-Timer 2, Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, hour</source>
        <translation>Medikamenten-Timer 3, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, minute</source>
        <translation>Medikamenten-Timer 3, Minute</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, hour</source>
        <translation>Medikamenten-Timer 4, Stunde</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, minute</source>
        <translation>Medikamenten-Timer 4, Minute</translation>
    </message>
    <message>
        <source>Self-checking time gap, hours</source>
        <translation>Selbsttest-Abstand, Stunden</translation>
    </message>
    <message>
        <source>Hours between two self-checking reports, 0 to 240.</source>
        <translation>Stunden zwischen zwei Selbsttestberichten, 0 bis 240.</translation>
    </message>
    <message>
        <source>Siren on any watchdog zone</source>
        <translation>Sirene bei jeder Überwachungszone</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any watchdog zone alarms. Optional: make sure the unit supports it.</source>
        <translation>Lässt die Funk-Blitzsirene 4 Minuten ertönen, wenn eine Überwachungszone alarmiert. Optional: Prüfen Sie, ob das Gerät es unterstützt.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone activated.</source>
        <translation>   Ankreuzen: Die Funk-Blitzsirene ertönt 4 Minuten, wenn eine Überwachungszone auslöst.</translation>
    </message>
    <message>
        <source>Siren on any 24-hour zone</source>
        <translation>Sirene bei jeder 24-Stunden-Zone</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any 24-hour zone alarms. Optional: make sure the unit supports it.</source>
        <translation>Lässt die Funk-Blitzsirene 4 Minuten ertönen, wenn eine 24-Stunden-Zone alarmiert. Optional: Prüfen Sie, ob das Gerät es unterstützt.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone activated.</source>
        <translation>   Ankreuzen: Die Funk-Blitzsirene ertönt 4 Minuten, wenn eine 24-h-Zone auslöst.</translation>
    </message>
    <message>
        <source>Siren on any panic button</source>
        <translation>Sirene bei jeder Notruftaste</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any panic button alarms, not the big red SOS button. Optional: make sure the unit supports it.</source>
        <translation>Lässt die Funk-Blitzsirene 4 Minuten ertönen, wenn eine Notruftaste alarmiert, nicht die große rote SOS-Taste. Optional: Prüfen Sie, ob das Gerät es unterstützt.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button activated.(Excludes the Big Red SOS Button on the panel.)</source>
        <translation>   Ankreuzen: Die Funk-Blitzsirene ertönt 4 Minuten, wenn eine Notruftaste auslöst. (Nicht die große rote SOS-Taste am Gerät.)</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Serial port status</source>
        <translation>Status serieller Port</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>accessible name</comment>
        <translation>Einstellungen ins Gerät schreiben</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <comment>accessible name</comment>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <comment>accessible name</comment>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <comment>accessible name</comment>
        <translation>Einstellungen aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>accessible name</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas leakage, water leakage, smoke&amp; fire events.</source>
        <translation>SMS-Alarmtext der 24-h-Zonen: zur Überwachung des Wohnumfelds, z. B. Gas- und Wasserlecks, Rauch &amp; Feuer.</translation>
    </message>
    <message>
        <source>Big Red SOS Button &amp; Self-Checking Report SMS Alert Message Contents</source>
        <translation>SMS-Alarmtext der großen roten SOS-Taste &amp; des Selbsttestberichts</translation>
    </message>
    <message>
        <source>Password (4 digits)</source>
        <translation>Passwort (4 Ziffern)</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap, Hours(0-240Hours)</source>
        <translation>Selbsttest-Abstand, Stunden (0-240 Stunden)</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone activated.</source>
        <translation>Ankreuzen: Die Funk-Blitzsirene ertönt 4 Minuten, wenn eine Überwachungszone auslöst.</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone activated.</source>
        <translation>Ankreuzen: Die Funk-Blitzsirene ertönt 4 Minuten, wenn eine 24-h-Zone auslöst.</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button activated.(Excludes the Big Red SOS Button on the panel.)</source>
        <translation>Ankreuzen: Die Funk-Blitzsirene ertönt 4 Minuten, wenn eine Notruftaste auslöst. (Nicht die große rote SOS-Taste am Gerät.)</translation>
    </message>
</context>
</TS>
