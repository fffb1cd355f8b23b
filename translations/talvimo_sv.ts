<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Talvimo Configurator</source>
        <translation>Om Talvimo Configurator</translation>
    </message>
    <message>
        <source>Journal: there is no data folder: %1.</source>
        <translation>Logg: det finns ingen datamapp: %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Talvimo Configurator&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Writes the settings of a Talvimo GSM alarm unit over a serial line, reads them back and keeps them as profiles.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Talvimo Configurator&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Skriver inställningarna för en Talvimo GSM-larmenhet över en seriell förbindelse, läser tillbaka dem och sparar dem som profiler.&lt;/p&gt;&lt;p&gt;Byggd med Qt %2, körs med Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>the template</source>
        <translation>mallen</translation>
    </message>
    <message>
        <source>the template %1</source>
        <translation>mallen %1</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kan inte användas: %2</translation>
    </message>
    <message>
        <source>The %1 %2 cannot be read: %3.</source>
        <translation>Filen %2 (%1) kan inte läsas: %3.</translation>
    </message>
    <message>
        <source>unit table</source>
        <translation>enhetstabellen</translation>
    </message>
    <message>
        <source>The table is UTF-16 text (a spreadsheet&apos;s &quot;Unicode text&quot;); save it as CSV (UTF-8) instead.</source>
        <translation>Tabellen är UTF-16-text (ett kalkylblads &quot;Unicode-text&quot;); spara den som CSV (UTF-8) i stället.</translation>
    </message>
    <message>
        <source>The table holds NUL bytes, which no CSV text does (is it UTF-16 text, or no table at all?).</source>
        <translation>Tabellen innehåller NUL-byte, vilket ingen CSV-text gör (är den UTF-16-text, eller ingen tabell alls?).</translation>
    </message>
    <message>
        <source>not valid UTF-8, though the file starts with the UTF-8 byte order mark</source>
        <translation>inte giltig UTF-8, trots att filen börjar med UTF-8:s byteordningsmärke</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det är inte en vanlig fil</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>den är större än %1 KiB</translation>
    </message>
    <message>
        <source>template</source>
        <translation>mall</translation>
    </message>
    <message>
        <source>template, key &quot;%1&quot;</source>
        <translation>mall, nyckel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;</source>
        <translation>kolumn &quot;%1&quot;</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... och %1 till</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 läses som %2</translation>
    </message>
    <message>
        <source>a line break, which no setting can hold</source>
        <translation>en radbrytning, som ingen inställning kan innehålla</translation>
    </message>
    <message>
        <source>%1: longer than %2 characters, which no setting keeps</source>
        <translation>%1: längre än %2 tecken, vilket ingen inställning behåller</translation>
    </message>
    <message>
        <source>the SIM number %1 again, as in row %2: each unit needs its own</source>
        <translation>SIM-numret %1 igen, som på rad %2: varje enhet behöver sitt eget</translation>
    </message>
    <message>
        <source>keeps the template&apos;s SIM number %1, the same as row %2&apos;s: each unit needs its own</source>
        <translation>behåller mallens SIM-nummer %1, samma som rad %2: varje enhet behöver sitt eget</translation>
    </message>
    <message>
        <source>unknown column: neither a profile key (%1) nor &quot;label&quot;</source>
        <translation>okänd kolumn: varken en profilnyckel (%1) eller &quot;label&quot;</translation>
    </message>
    <message>
        <source>the port is no column: a batch writes every unit through the one port it is given</source>
        <translation>porten är ingen kolumn: en serie skriver varje enhet via den enda port den får</translation>
    </message>
    <message>
        <source>the same as column %1 (&quot;%2&quot;): each column can appear only once</source>
        <translation>samma som kolumn %1 (&quot;%2&quot;): varje kolumn får bara förekomma en gång</translation>
    </message>
    <message>
        <source>%1 cells, but the header row has %2: is there a separator in a cell that is not quoted?</source>
        <translation>%1 celler, men rubrikraden har %2: finns det en avgränsare i en cell utan citattecken?</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name in the header row</source>
        <translation>ett värde i kolumn %1, som saknar namn i rubrikraden</translation>
    </message>
    <message>
        <source>row %1, column &quot;%2&quot;: &quot;%3&quot;</source>
        <translation>rad %1, kolumn &quot;%2&quot;: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The table is not UTF-8 and was read as Windows-1252, as older spreadsheets write CSV. Check that these cells read as meant: </source>
        <translation>Tabellen är inte UTF-8 och lästes som Windows-1252, så som äldre kalkylprogram skriver CSV. Kontrollera att de här cellerna läses som avsett: </translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (och %1 till)</translation>
    </message>
    <message>
        <source>The table is empty: it has no header row.</source>
        <translation>Tabellen är tom: den har ingen rubrikrad.</translation>
    </message>
    <message>
        <source>The table holds no units: there is no row below its header.</source>
        <translation>Tabellen innehåller inga enheter: det finns ingen rad under rubriken.</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <source>Writing</source>
        <translation>Skriver</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifierar</translation>
    </message>
    <message>
        <source>Reading first</source>
        <translation>Läser först</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Läser</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Read each unit back after writing it (verify)</source>
        <translation>Läs tillbaka varje enhet efter skrivningen (verifiera)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Save Summary…</source>
        <translation>Spara sammanfattning…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Program Many Units</source>
        <translation>Programmera många enheter</translation>
    </message>
    <message>
        <source>The settings the window holds</source>
        <translation>Inställningarna i fönstret</translation>
    </message>
    <message>
        <source>Template profile</source>
        <translation>Mallprofil</translation>
    </message>
    <message>
        <source>Choose the template profile</source>
        <translation>Välj mallprofil</translation>
    </message>
    <message>
        <source>A CSV table: a header row of profile keys, a row per unit</source>
        <translation>En CSV-tabell: en rubrikrad med profilnycklar, en rad per enhet</translation>
    </message>
    <message>
        <source>Unit table</source>
        <translation>Enhetstabell</translation>
    </message>
    <message>
        <source>Choose the unit table</source>
        <translation>Välj enhetstabell</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Portar</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Units of the batch</source>
        <translation>Seriens enheter</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Mall:</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>&amp;Enheter:</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Portar:</translation>
    </message>
    <message>
        <source>Template Profile</source>
        <translation>Mallprofil</translation>
    </message>
    <message>
        <source>Profiles (*.sf);;All files (*)</source>
        <translation>Profiler (*.sf);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Unit Table</source>
        <translation>Enhetstabell</translation>
    </message>
    <message>
        <source>Tables (*.csv *.txt);;All files (*)</source>
        <translation>Tabeller (*.csv *.txt);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>The unit table %1 cannot be used: %2</source>
        <translation>Enhetstabellen %1 kan inte användas: %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Inget skickades.</translation>
    </message>
    <message>
        <source>Tick the ports the units are on.</source>
        <translation>Markera portarna som enheterna sitter på.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>inte startad</translation>
    </message>
    <message>
        <source>Switch the unit on</source>
        <translation>Slå på enheten</translation>
    </message>
    <message>
        <source>The unit holds %1: not written; waiting for the next</source>
        <translation>Enheten har %1: inte skriven; väntar på nästa</translation>
    </message>
    <message>
        <source>Switch the unit off or unplug it</source>
        <translation>Slå av enheten eller koppla ur den</translation>
    </message>
    <message>
        <source>The port %1 stopped (%2): the other ports go on.</source>
        <translation>Porten %1 stoppade (%2): de andra portarna fortsätter.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>Stop the Batch</source>
        <translation>Stoppa serien</translation>
    </message>
    <message>
        <source>A unit is being written. Stop every port now? A unit cut off while it is written holds part of its new settings and must be written again.</source>
        <translation>En enhet skrivs. Stoppa alla portar nu? En enhet som avbryts medan den skrivs har en del av sina nya inställningar och måste skrivas igen.</translation>
    </message>
    <message>
        <source>Save Summary</source>
        <translation>Spara sammanfattning</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-tabeller (*.csv)</translation>
    </message>
    <message>
        <source>The summary was not saved: %1</source>
        <translation>Sammanfattningen sparades inte: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>--reprogram-changed writes %1 again, with the values the table has now.</source>
        <translation>--reprogram-changed skriver %1 igen, med de värden tabellen har nu.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>den</translation>
    </message>
    <message>
        <source>these %1</source>
        <translation>dessa %1</translation>
    </message>
    <message>
        <source>Template profile (.sf): what every unit gets.</source>
        <translation>Mallprofil (.sf): det varje enhet får.</translation>
    </message>
    <message>
        <source>Unit table (CSV, comma, semicolon or tab separated, a spreadsheet&apos;s &quot;sep=&quot; first line included): a header row of profile keys and an optional label column, then one row per unit.</source>
        <translation>Enhetstabell (CSV, avgränsad med komma, semikolon eller tabb, även ett kalkylblads första rad &quot;sep=&quot;): en rubrikrad med profilnycklar och en valfri etikettkolumn, sedan en rad per enhet.</translation>
    </message>
    <message>
        <source>Read each unit back after writing it; a unit that does not hold what was sent has failed.</source>
        <translation>Läs tillbaka varje enhet efter skrivningen; en enhet som inte innehåller det som skickades har misslyckats.</translation>
    </message>
    <message>
        <source>Wait for Enter before polling for the next unit, rather than for the unit just programmed to stop answering.</source>
        <translation>Vänta på Enter innan nästa enhet efterfrågas, i stället för att vänta på att den nyss programmerade enheten slutar svara.</translation>
    </message>
    <message>
        <source>Skip the units the journal records as programmed before with the values they have now: a row is known by its SIM number, else its label, also after the table was edited. A row programmed before with other values is listed and not written again.</source>
        <translation>Hoppa över enheter som loggen visar som programmerade tidigare med de värden de har nu: en rad känns igen på sitt SIM-nummer, annars sin etikett, även efter att tabellen redigerats. En rad som programmerats tidigare med andra värden listas och skrivs inte igen.</translation>
    </message>
    <message>
        <source>With --resume: write the rows programmed before with other values again (their unit must be the one connected when it is called).</source>
        <translation>Med --resume: skriv igen de rader som programmerats tidigare med andra värden (deras enhet måste vara den som är ansluten när den är i tur).</translation>
    </message>
    <message>
        <source>Give a unit up when it has not answered after this many seconds (0, the default: wait for ever).</source>
        <translation>Ge upp en enhet som inte har svarat efter så här många sekunder (0, standard: vänta för evigt).</translation>
    </message>
    <message>
        <source>talvimo batch: --reprogram-changed goes with --resume.</source>
        <translation>talvimo batch: --reprogram-changed hör ihop med --resume.</translation>
    </message>
    <message>
        <source>talvimo batch needs --template, --units and --port.</source>
        <translation>talvimo batch behöver --template, --units och --port.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Inget skickades.</translation>
    </message>
    <message>
        <source>Resuming: %1 of %2 units were programmed before.</source>
        <translation>Återupptar: %1 av %2 enheter har programmerats tidigare.</translation>
    </message>
    <message>
        <source>The journal records %1 of these %2 units as programmed before; --resume skips them.</source>
        <translation>Loggen visar %1 av dessa %2 enheter som programmerade tidigare; --resume hoppar över dem.</translation>
    </message>
    <message>
        <source>Unit %1 of %2 (%3): switch the unit on</source>
        <translation>Enhet %1 av %2 (%3): slå på enheten</translation>
    </message>
    <message>
        <source>Reading the unit back to verify it...</source>
        <translation>Läser tillbaka enheten för att verifiera den...</translation>
    </message>
    <message>
        <source>Unit %1 of %2 (%3): %4</source>
        <translation>Enhet %1 av %2 (%3): %4</translation>
    </message>
    <message>
        <source>Switch the unit off or unplug it: the next one is polled for once it stops answering.</source>
        <translation>Slå av enheten eller koppla ur den: nästa efterfrågas när den här slutar svara.</translation>
    </message>
    <message>
        <source>The port %1 is gone: waiting for it to come back.</source>
        <translation>Porten %1 är borta: väntar på att den kommer tillbaka.</translation>
    </message>
    <message>
        <source>The port %1 is there but does not open: waiting for it.</source>
        <translation>Porten %1 finns men öppnas inte: väntar på den.</translation>
    </message>
    <message>
        <source>The port %1 is back.</source>
        <translation>Porten %1 är tillbaka.</translation>
    </message>
    <message>
        <source>Standard input is closed: no Enter can come. The batch stops.</source>
        <translation>Standard in är stängd: inget Enter kan komma. Serien stoppas.</translation>
    </message>
    <message>
        <source>Connect the next unit and press Enter.</source>
        <translation>Anslut nästa enhet och tryck på Enter.</translation>
    </message>
    <message>
        <source>Interrupted: the batch stops.</source>
        <translation>Avbruten: serien stoppas.</translation>
    </message>
    <message>
        <source>%1 of %2 units programmed.</source>
        <translation>%1 av %2 enheter programmerade.</translation>
    </message>
    <message>
        <source>talvimo: standard output could not be written.</source>
        <translation>talvimo: standard ut kunde inte skrivas.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>--%1 tar ett heltal från %2 till %3, inte &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Give up when the unit has not answered the connect command after this many seconds (0: wait for ever; default 60).</source>
        <translation>Ge upp när enheten inte har svarat på anslutningskommandot efter så här många sekunder (0: vänta för evigt; standard 60).</translation>
    </message>
    <message>
        <source>talvimo %1 needs --port and a device.</source>
        <translation>talvimo %1 behöver --port och en enhet.</translation>
    </message>
    <message>
        <source>Serial port: com1..com5, or a device path.</source>
        <translation>Seriell port: com1..com5, eller en enhetssökväg.</translation>
    </message>
    <message>
        <source>Also write the trace of the serial line to this file, line by line as it goes (every session&apos;s trace is kept in the traces folder anyway). A file that cannot be written is found before the port opens: nothing is sent (exit 8); one that stops taking lines later makes a success exit 8.</source>
        <translation>Skriv även spårningen av den seriella förbindelsen till den här filen, rad för rad medan den pågår (varje sessions spårning sparas i spårningsmappen ändå). En fil som inte kan skrivas upptäcks innan porten öppnas: inget skickas (slutstatus 8); en fil som slutar ta emot rader senare gör att en lyckad körning slutar med 8.</translation>
    </message>
    <message>
        <source>Compares the settings of A and B as a unit holds them (a profile as a download would send it) and prints each field that differs, one per line: its label, its profile key, and its value in A -&gt; its value in B. Bytes outside every field are named by address. Exits 0 when A and B hold the same settings, 6 when they differ.</source>
        <translation>Jämför inställningarna i A och B så som en enhet har dem (en profil så som en skrivning skulle skicka den) och skriver ut varje fält som skiljer sig, ett per rad: dess etikett, dess profilnyckel och dess värde i A -&gt; dess värde i B. Byte utanför alla fält anges med adress. Slutstatus 0 när A och B har samma inställningar, 6 när de skiljer sig.</translation>
    </message>
    <message>
        <source>Both hold exactly the same settings.</source>
        <translation>Båda har exakt samma inställningar.</translation>
    </message>
    <message>
        <source>Checks a serial port: that the device exists (else the serial devices that do), that you may open it (its group, whether you are in it, and how to join), whether another program holds or locks it, whether ModemManager runs, and finally opens it as a transfer would and closes it again (unless another program is using it). Exits 0 when the port opens, 2 when it does not.</source>
        <translation>Kontrollerar en seriell port: att enheten finns (annars de seriella enheter som finns), att du får öppna den (dess grupp, om du är med i den och hur du går med), om ett annat program håller eller låser den, om ModemManager körs, och öppnar den till sist som en överföring skulle och stänger den igen (om inte ett annat program använder den). Slutstatus 0 när porten öppnas, 2 när den inte gör det.</translation>
    </message>
    <message>
        <source>com1..com5, or a device path.</source>
        <translation>com1..com5, eller en enhetssökväg.</translation>
    </message>
    <message>
        <source>talvimo doctor needs one PORT, e.g. talvimo doctor /dev/ttyUSB0.</source>
        <translation>talvimo doctor behöver en PORT, t.ex. talvimo doctor /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Writes settings into the unit: the fresh window&apos;s defaults, or a profile&apos;s.
The profile is read before the port opens: a file that cannot be used as a profile sends nothing (exit 8). Values that will not reach the unit as written, or will not work there (a text too long for its slot, characters the unit lacks, a password over 4 characters, a number out of its range, a telephone number or password of more than digits and a leading +, an SMS text over 63 characters), are listed on standard error, one line each; with --strict nothing is sent when there are any (exit 9).</source>
        <translation>Skriver inställningar till enheten: det nya fönstrets standardvärden, eller en profils.
Profilen läses innan porten öppnas: en fil som inte kan användas som profil skickar inget (slutstatus 8). Värden som inte når enheten så som de skrivits, eller inte fungerar där (en text för lång för sitt fält, tecken som enheten saknar, ett lösenord över 4 tecken, ett tal utanför sitt intervall, ett telefonnummer eller lösenord med annat än siffror och ett inledande +, en SMS-text över 63 tecken), listas på standard fel, en rad var; med --strict skickas inget om det finns några (slutstatus 9).</translation>
    </message>
    <message>
        <source>Profile file (.sf) to send.</source>
        <translation>Profilfil (.sf) att skicka.</translation>
    </message>
    <message>
        <source>Send nothing if any value would not reach the unit as written, or would not work there.</source>
        <translation>Skicka inget om något värde inte skulle nå enheten så som det skrivits, eller inte skulle fungera där.</translation>
    </message>
    <message>
        <source>Read the unit back after writing and compare: exit 6, with the fields that differ, when it does not hold what was sent.</source>
        <translation>Läs tillbaka enheten efter skrivningen och jämför: slutstatus 6, med de fält som skiljer sig, när den inte innehåller det som skickades.</translation>
    </message>
    <message>
        <source>Read the unit into a backup before writing; write nothing unless the backup is kept.</source>
        <translation>Läs enheten till en säkerhetskopia före skrivningen; skriv inget om inte säkerhetskopian sparas.</translation>
    </message>
    <message>
        <source>talvimo download: --backup-first and --no-backup exclude each other.</source>
        <translation>talvimo download: --backup-first och --no-backup utesluter varandra.</translation>
    </message>
    <message>
        <source>Nothing was sent (--strict).</source>
        <translation>Inget skickades (--strict).</translation>
    </message>
    <message>
        <source>talvimo: cannot catch Ctrl+C: %1</source>
        <translation>talvimo: kan inte fånga Ctrl+C: %1</translation>
    </message>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Kan inte skriva spårningen till %1: %2</translation>
    </message>
    <message>
        <source>Interrupted (%1): the transfer stops.</source>
        <translation>Avbruten (%1): överföringen stoppas.</translation>
    </message>
    <message>
        <source>The unit did not answer. Is it connected and switched on?</source>
        <translation>Enheten svarade inte. Är den ansluten och påslagen?</translation>
    </message>
    <message>
        <source>The download ended after the unit had taken %1 of %2 bytes%3. It now holds part of the new settings and part of the old: write it again.</source>
        <translation>Skrivningen slutade när enheten hade tagit emot %1 av %2 byte%3. Den har nu en del av de nya inställningarna och en del av de gamla: skriv den igen.</translation>
    </message>
    <message>
        <source>, and the port was lost</source>
        <translation>, och porten förlorades</translation>
    </message>
    <message>
        <source>The port was lost: the device went away.</source>
        <translation>Porten förlorades: enheten försvann.</translation>
    </message>
    <message>
        <source>The trace was not written: %1</source>
        <translation>Spårningen skrevs inte: %1</translation>
    </message>
    <message>
        <source>Prints the 3,584 bytes a download sends, in hex: 16 bytes a line after the address of the first (0000  38 30 36 32 ...). --output writes the raw bytes to a file instead, the 3,584 a backup&apos;s .bin holds.
A profile that cannot be used, or an output that cannot be written whole, is an error (exit 8); values that will not reach the unit as written are listed on standard error.</source>
        <translation>Skriver ut de 3 584 byte som en skrivning skickar, hexadecimalt: 16 byte per rad efter adressen till den första (0000  38 30 36 32 ...). --output skriver i stället de råa byten till en fil, de 3 584 som en säkerhetskopias .bin innehåller.
En profil som inte kan användas, eller en utdata som inte kan skrivas hel, är ett fel (slutstatus 8); värden som inte når enheten så som de skrivits listas på standard fel.</translation>
    </message>
    <message>
        <source>Profile file (.sf) to encode.</source>
        <translation>Profilfil (.sf) att koda.</translation>
    </message>
    <message>
        <source>Write the raw bytes to this file.</source>
        <translation>Skriv de råa byten till den här filen.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Inget skrevs.</translation>
    </message>
    <message>
        <source>write settings (fresh defaults, or --profile) into a unit</source>
        <translation>skriv inställningar (nya standardvärden, eller --profile) till en enhet</translation>
    </message>
    <message>
        <source>read a unit&apos;s settings and print them, or save them with --profile</source>
        <translation>läs en enhets inställningar och skriv ut dem, eller spara dem med --profile</translation>
    </message>
    <message>
        <source>print the 3,584 bytes a download sends, in hex (or write them to --output)</source>
        <translation>skriv ut de 3 584 byte en skrivning skickar, i hex (eller skriv dem till --output)</translation>
    </message>
    <message>
        <source>list this machine&apos;s serial ports and whether you can open them</source>
        <translation>lista maskinens seriella portar och om du kan öppna dem</translation>
    </message>
    <message>
        <source>check why a port does not open (talvimo doctor PORT)</source>
        <translation>ta reda på varför en port inte öppnas (talvimo doctor PORT)</translation>
    </message>
    <message>
        <source>print every setting of a profile, an image file or a unit (port:DEVICE)</source>
        <translation>skriv ut alla inställningar i en profil, en avbildsfil eller en enhet (port:ENHET)</translation>
    </message>
    <message>
        <source>print the settings in which two profiles, image files or units differ</source>
        <translation>skriv ut de inställningar där två profiler, avbildsfiler eller enheter skiljer sig</translation>
    </message>
    <message>
        <source>program many units: a template profile and a table, one row per unit</source>
        <translation>programmera många enheter: en mallprofil och en tabell, en rad per enhet</translation>
    </message>
    <message>
        <source>write the settings sheet of a profile, an image file or a unit as a PDF</source>
        <translation>skriv inställningsbladet för en profil, en avbildsfil eller en enhet som PDF</translation>
    </message>
    <message>
        <source>the units of the register: list, search, show SIM, export --csv</source>
        <translation>enheterna i registret: lista, sök, show SIM, export --csv</translation>
    </message>
    <message>
        <source>Usage: talvimo COMMAND [options]   (talvimo COMMAND --help for its options)

Writes settings into a Talvimo alarm unit, reads them back, and more.

Commands:
</source>
        <translation>Användning: talvimo KOMMANDO [flaggor]   (talvimo KOMMANDO --help visar dess flaggor)

Skriver inställningar till en Talvimo-larmenhet, läser tillbaka dem, med mera.

Kommandon:
</translation>
    </message>
    <message>
        <source>talvimo: unknown command &quot;%1&quot;.
</source>
        <translation>talvimo: okänt kommando &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>Lists the serial ports this machine has, one per line: device, description, manufacturer, USB vendor:product, serial number, and whether you can open it (yes; no: only the group or user that may; in use: the program holding it), judged without opening any port. Where one of com1..com5 names the device, the name follows it. &quot;-&quot; marks what a port does not tell. talvimo doctor PORT says more about one port.</source>
        <translation>Listar maskinens seriella portar, en per rad: enhet, beskrivning, tillverkare, USB-leverantör:produkt, serienummer och om du kan öppna den (yes; no: endast den grupp eller användare som får; in use: programmet som håller den), bedömt utan att öppna någon port. Där ett av namnen com1..com5 pekar på enheten följer namnet efter den. &quot;-&quot; markerar det en port inte berättar. talvimo doctor PORT berättar mer om en port.</translation>
    </message>
    <message>
        <source>talvimo ports takes no arguments.</source>
        <translation>talvimo ports tar inga argument.</translation>
    </message>
    <message>
        <source>This machine shows no serial ports.</source>
        <translation>Den här maskinen visar inga seriella portar.</translation>
    </message>
    <message>
        <source>1 value will not reach the unit as written.</source>
        <translation>1 värde når inte enheten så som det skrivits.</translation>
    </message>
    <message>
        <source>%1 values will not reach the unit as written.</source>
        <translation>%1 värden når inte enheten så som de skrivits.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Skriver</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifierar</translation>
    </message>
    <message>
        <source>Backing up</source>
        <translation>Säkerhetskopierar</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Läser</translation>
    </message>
    <message>
        <source>Add no line to the journal (backups/journal.csv) for this run.</source>
        <translation>Lägg inte till någon rad i loggen (backups/journal.csv) för den här körningen.</translation>
    </message>
    <message>
        <source>talvimo: the unit register cannot be opened: %1</source>
        <translation>talvimo: enhetsregistret kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>talvimo register import makes it again from the backups and the journal.</source>
        <translation>talvimo register import skapar det igen från säkerhetskopiorna och loggen.</translation>
    </message>
    <message>
        <source>talvimo: the register was not brought up to date: %1</source>
        <translation>talvimo: registret uppdaterades inte: %1</translation>
    </message>
    <message>
        <source>talvimo: %1 of the backups and journal lines could not be read (talvimo register import lists them).</source>
        <translation>talvimo: %1 av säkerhetskopiorna och loggraderna kunde inte läsas (talvimo register import listar dem).</translation>
    </message>
    <message>
        <source>--field takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--field tar NYCKEL=VÄRDE, inte &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--not-verified-since takes a date such as 2024-05-01, not &quot;%1&quot;.</source>
        <translation>--not-verified-since tar ett datum som 2024-05-01, inte &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Units with this number in any telephone field, compared as a number (+358 40 123 4567, 00358401234567 and 040 123 4567 are one).</source>
        <translation>Enheter med det här numret i något telefonfält, jämfört som nummer (+358 40 123 4567, 00358401234567 och 040 123 4567 är samma).</translation>
    </message>
    <message>
        <source>Units whose setting KEY (a profile key such as call1, or a control name) holds VALUE.</source>
        <translation>Enheter vars inställning NYCKEL (en profilnyckel som call1, eller ett kontrollnamn) innehåller VÄRDE.</translation>
    </message>
    <message>
        <source>Units that still have the password they left the factory with.</source>
        <translation>Enheter som fortfarande har lösenordet de lämnade fabriken med.</translation>
    </message>
    <message>
        <source>Units a download left half-written and no download has finished since.</source>
        <translation>Enheter som en skrivning lämnade halvskrivna och som ingen skrivning har slutförts på sedan dess.</translation>
    </message>
    <message>
        <source>Units with no verify that passed since DATE (2024-05-01).</source>
        <translation>Enheter utan godkänd verifiering sedan DATUM (2024-05-01).</translation>
    </message>
    <message>
        <source>Print JSON for programs rather than a table.</source>
        <translation>Skriv ut JSON för program i stället för en tabell.</translation>
    </message>
    <message>
        <source>Print JSON.</source>
        <translation>Skriv ut JSON.</translation>
    </message>
    <message>
        <source>The register could not be read; it was moved to %1 and is made again.</source>
        <translation>Registret kunde inte läsas; det flyttades till %1 och skapas igen.</translation>
    </message>
    <message>
        <source>Write the PDF to this file (required).</source>
        <translation>Skriv PDF:en till den här filen (krävs).</translation>
    </message>
    <message>
        <source>List only the values that differ from the factory settings.</source>
        <translation>Lista endast de värden som skiljer sig från fabriksinställningarna.</translation>
    </message>
    <message>
        <source>Print the password (else it shows as ••••, and the fingerprint leaves it out). The SHA-256 is then that of the whole settings, as the journal keeps it.</source>
        <translation>Skriv ut lösenordet (annars visas det som ••••, och fingeravtrycket utelämnar det). SHA-256 är då hela inställningarnas, så som loggen sparar det.</translation>
    </message>
    <message>
        <source>a4 or letter (default: the locale&apos;s paper, A4 unless it is Letter).</source>
        <translation>a4 eller letter (standard: språkmiljöns papper, A4 om det inte är Letter).</translation>
    </message>
    <message>
        <source>talvimo sheet needs --output and a file name for the PDF.</source>
        <translation>talvimo sheet behöver --output och ett filnamn för PDF:en.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;.</source>
        <translation>--paper tar a4 eller letter, inte &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Prints every setting, one per line: its label as the window shows it, its profile key and its value as the unit holds it (texts in quotes).</source>
        <translation>Skriver ut varje inställning, en per rad: dess etikett så som fönstret visar den, dess profilnyckel och dess värde så som enheten har det (texter inom citattecken).</translation>
    </message>
    <message>
        <source>The same kinds as %1.</source>
        <translation>Samma slag som %1.</translation>
    </message>
    <message>
        <source>talvimo %1 takes %2 (see talvimo %1 --help).</source>
        <translation>talvimo %1 tar %2 (se talvimo %1 --help).</translation>
    </message>
    <message>
        <source>one SOURCE</source>
        <translation>en KÄLLA</translation>
    </message>
    <message>
        <source>two SOURCEs, A and B</source>
        <translation>två KÄLLOR, A och B</translation>
    </message>
    <message>
        <source>Reading the unit into a backup before writing...</source>
        <translation>Läser enheten till en säkerhetskopia före skrivningen...</translation>
    </message>
    <message>
        <source>The unit was not read, so nothing was written to it.</source>
        <translation>Enheten lästes inte, så inget skrevs till den.</translation>
    </message>
    <message>
        <source>The unit&apos;s settings were not backed up, so nothing was written to it.</source>
        <translation>Enhetens inställningar säkerhetskopierades inte, så inget skrevs till den.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Säkerhetskopia: %1</translation>
    </message>
    <message>
        <source>The unit was written but could not be read back: it is not verified.</source>
        <translation>Enheten skrevs men kunde inte läsas tillbaka: den är inte verifierad.</translation>
    </message>
    <message>
        <source>Verify failed: the unit does not hold what was sent (%1 %2, sent -&gt; read back).</source>
        <translation>Verifieringen misslyckades: enheten innehåller inte det som skickades (%1 %2, skickat -&gt; tillbakaläst).</translation>
    </message>
    <message>
        <source>Verified: the unit holds exactly what was sent.</source>
        <translation>Verifierad: enheten innehåller exakt det som skickades.</translation>
    </message>
    <message>
        <source>talvimo units takes search TEXT, show SIM or export (see talvimo units --help).</source>
        <translation>talvimo units tar search TEXT, show SIM eller export (se talvimo units --help).</translation>
    </message>
    <message>
        <source>No unit of the register matches.</source>
        <translation>Ingen enhet i registret matchar.</translation>
    </message>
    <message>
        <source>Writes the units found (every unit, or those the conditions name) as a unit table for talvimo batch: a label column and one column per profile key, holding each unit&apos;s last known settings. To change many units: export, edit a column, batch.</source>
        <translation>Skriver de enheter som hittas (alla, eller de som villkoren anger) som en enhetstabell för talvimo batch: en etikettkolumn och en kolumn per profilnyckel, med varje enhets senast kända inställningar. För att ändra många enheter: exportera, redigera en kolumn, kör batch.</translation>
    </message>
    <message>
        <source>The table to write.</source>
        <translation>Tabellen som ska skrivas.</translation>
    </message>
    <message>
        <source>Units with TEXT in any setting&apos;s value.</source>
        <translation>Enheter med TEXT i något inställningsvärde.</translation>
    </message>
    <message>
        <source>talvimo units export needs --csv FILE.</source>
        <translation>talvimo units export behöver --csv FIL.</translation>
    </message>
    <message>
        <source>%1: no settings of this unit are known; left out.</source>
        <translation>%1: inga inställningar för den här enheten är kända; utelämnad.</translation>
    </message>
    <message>
        <source>talvimo units export: %1</source>
        <translation>talvimo units export: %1</translation>
    </message>
    <message>
        <source>%1 units written to %2.</source>
        <translation>%1 enheter skrivna till %2.</translation>
    </message>
    <message>
        <source>Prints a unit&apos;s last known settings, as talvimo show prints them, then its history, newest first: each transfer, and the settings it changed.</source>
        <translation>Skriver ut en enhets senast kända inställningar, så som talvimo show skriver ut dem, sedan dess historik med den nyaste först: varje överföring och de inställningar den ändrade.</translation>
    </message>
    <message>
        <source>The unit&apos;s SIM number (any way of writing it), or #ID for a unit without one.</source>
        <translation>Enhetens SIM-nummer (skrivet på valfritt sätt), eller #ID för en enhet utan.</translation>
    </message>
    <message>
        <source>talvimo units show takes one SIM number.</source>
        <translation>talvimo units show tar ett SIM-nummer.</translation>
    </message>
    <message>
        <source>talvimo units show: %1</source>
        <translation>talvimo units show: %1</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings and prints them, or saves them as a profile.
A --profile that cannot be saved is found before the port opens (exit 5, the unit is not touched); if the save still fails after the transfer, the values read are printed instead, so that nothing read is lost.</source>
        <translation>Läser enhetens inställningar och skriver ut dem, eller sparar dem som en profil.
En --profile som inte kan sparas upptäcks innan porten öppnas (slutstatus 5, enheten rörs inte); om sparandet ändå misslyckas efter överföringen skrivs de lästa värdena ut i stället, så att inget läst går förlorat.</translation>
    </message>
    <message>
        <source>Save what was read into this profile (.sf).</source>
        <translation>Spara det lästa i den här profilen (.sf).</translation>
    </message>
    <message>
        <source>Profile Not Saved: %1</source>
        <translation>Profilen sparades inte: %1</translation>
    </message>
    <message>
        <source>Nothing was read from the unit.</source>
        <translation>Inget lästes från enheten.</translation>
    </message>
    <message>
        <source>The values read follow on standard output.</source>
        <translation>De lästa värdena följer på standard ut.</translation>
    </message>
    <message>
        <source>remove the backups and traces the retention settings no longer keep</source>
        <translation>ta bort säkerhetskopior och spårningar som enligt lagringsinställningarna inte längre ska sparas</translation>
    </message>
    <message>
        <source>journal verify: check that no journal line was edited, removed or inserted</source>
        <translation>journal verify: kontrollera att ingen loggrad har ändrats, tagits bort eller infogats</translation>
    </message>
    <message>
        <source>Keep no backup of the unit&apos;s settings for this run (backups are kept in the data folder&apos;s backups/: each unit&apos;s first and its newest 10, as [retention] backups= says).</source>
        <translation>Spara ingen säkerhetskopia av enhetens inställningar för den här körningen (säkerhetskopior sparas i datamappens backups/: varje enhets första och dess 10 senaste, som [retention] backups= anger).</translation>
    </message>
    <message>
        <source>talvimo register import: there is no data folder: %1.</source>
        <translation>talvimo register import: det finns ingen datamapp: %1.</translation>
    </message>
    <message>
        <source>Writes the settings sheet of a unit as a PDF, to print and keep in the client&apos;s file: every setting as the window groups and labels it, as the unit holds it, values that differ from the factory settings marked, under a head with the unit&apos;s SIM number, the client as the unit register knows it, the source, the date, the operator and the SHA-256 fingerprint of the settings.
With SOURCE_DATE_EPOCH set, the sheet is dated then, in UTC, and the same settings give the same PDF byte for byte.</source>
        <translation>Skriver en enhets inställningsblad som PDF, att skriva ut och spara i kundens pärm: varje inställning grupperad och namngiven som i fönstret, så som enheten har den, värden som skiljer sig från fabriksinställningarna markerade, under ett huvud med enhetens SIM-nummer, kunden enligt enhetsregistret, källan, datumet, operatören och inställningarnas SHA-256-fingeravtryck.
Med SOURCE_DATE_EPOCH satt dateras bladet då, i UTC, och samma inställningar ger samma PDF byte för byte.</translation>
    </message>
    <message>
        <source>A profile (.sf), an image file of the unit&apos;s 3,584 bytes (a backup&apos;s .bin), port:DEVICE to read a unit, or unit:SIM for the last settings the unit register knows of a unit.</source>
        <translation>En profil (.sf), en avbildsfil med enhetens 3 584 byte (en säkerhetskopias .bin), port:ENHET för att läsa en enhet, eller unit:SIM för de senaste inställningar som enhetsregistret känner till för en enhet.</translation>
    </message>
    <message>
        <source>For a support case only: write the unit&apos;s password into the traces of this run as it went over the line (otherwise its bytes are shown as **). Each such trace says so in its first line.</source>
        <translation>Endast för ett supportärende: skriv enhetens lösenord i den här körningens spårningar så som det gick över förbindelsen (annars visas dess byte som **). Varje sådan spårning säger det på sin första rad.</translation>
    </message>
    <message>
        <source>The traces of this run hold the unit&apos;s password in clear (--trace-secrets): delete them once the support case is closed.</source>
        <translation>Den här körningens spårningar innehåller enhetens lösenord i klartext (--trace-secrets): radera dem när supportärendet är avslutat.</translation>
    </message>
    <message>
        <source>verify: checks that no line of the journal was edited, removed or inserted since it was written. Each line carries the SHA-256 of the line before it; the first line that does not follow is named. Lines written before the chain began (by an earlier version) are taken as they are. The last line&apos;s SHA-256 is printed: noted elsewhere and given to --noted later, it shows that nothing up to that line was changed since.

Exit status: 0 the chain is whole (or there is no journal yet), 6 a line was changed (or the noted line is gone), 8 the journal cannot be read.</source>
        <translation>verify: kontrollerar att ingen rad i loggen har ändrats, tagits bort eller lagts till sedan den skrevs. Varje rad bär SHA-256 för raden före den; den första rad som inte följer namnges. Rader som skrevs innan kedjan började (av en tidigare version) tas som de är. Den sista radens SHA-256 skrivs ut: antecknad på annat håll och given till --noted senare visar den att inget fram till den raden har ändrats sedan dess.

Slutstatus: 0 kedjan är hel (eller det finns ingen logg ännu), 6 en rad har ändrats (eller den antecknade raden saknas), 8 loggen kan inte läsas.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <translation>Vad som ska göras.</translation>
    </message>
    <message>
        <source>The journal to check (a copy, say); else journal.csv in the backups folder.</source>
        <translation>Loggen som ska kontrolleras (en kopia, till exempel); annars journal.csv i mappen för säkerhetskopior.</translation>
    </message>
    <message>
        <source>The SHA-256 of the last line, as an earlier verify printed it: that line must still be there, unchanged.</source>
        <translation>SHA-256 för den sista raden, så som en tidigare verify skrev ut den: den raden måste fortfarande finnas där, oförändrad.</translation>
    </message>
    <message>
        <source>talvimo journal takes: verify.</source>
        <translation>talvimo journal tar: verify.</translation>
    </message>
    <message>
        <source>talvimo journal verify: there is no data folder: %1.</source>
        <translation>talvimo journal verify: det finns ingen datamapp: %1.</translation>
    </message>
    <message>
        <source>talvimo journal verify: %1 does not exist.</source>
        <translation>talvimo journal verify: %1 finns inte.</translation>
    </message>
    <message>
        <source>--noted takes the 64 hex digits of a SHA-256, not &quot;%1&quot;.</source>
        <translation>--noted tar de 64 hexsiffrorna i en SHA-256, inte ”%1”.</translation>
    </message>
    <message>
        <source>talvimo prune: removes the backups and serial traces that the retention settings no longer keep, as every transfer does after it, and prints each file removed. Each unit&apos;s first backup stays, and its newest backups (10 unless [retention] backups= in ~/.config/talvimo/configurator.conf says otherwise); traces stay for 30 days ([retention] traceDays=). A unit is known by the SIM number its backups hold; the backups without one count as one unit&apos;s. Files of other names are never touched.</source>
        <translation>talvimo prune: tar bort de säkerhetskopior och spårningar av den seriella förbindelsen som lagringsinställningarna inte längre behåller, som varje överföring gör efteråt, och skriver ut varje borttagen fil. Varje enhets första säkerhetskopia behålls, liksom dess nyaste säkerhetskopior (10 om inte [retention] backups= i ~/.config/talvimo/configurator.conf anger annat); spårningar behålls i 30 dagar ([retention] traceDays=). En enhet känns igen på SIM-numret i dess säkerhetskopior; säkerhetskopior utan nummer räknas som en enhets. Filer med andra namn rörs aldrig.</translation>
    </message>
    <message>
        <source>Print what would be removed (&quot;would remove FILE&quot;), and remove nothing.</source>
        <translation>Skriv ut vad som skulle tas bort (”would remove FILE”) och ta inte bort något.</translation>
    </message>
    <message>
        <source>talvimo prune takes no arguments, only --dry-run.</source>
        <translation>talvimo prune tar inga argument, bara --dry-run.</translation>
    </message>
    <message>
        <source>Keeping %1, and %2.</source>
        <translation>Behåller %1 och %2.</translation>
    </message>
    <message>
        <source>talvimo prune: there is no backups folder (%1).</source>
        <translation>talvimo prune: det finns ingen mapp för säkerhetskopior (%1).</translation>
    </message>
    <message>
        <source>talvimo prune: there is no traces folder (%1).</source>
        <translation>talvimo prune: det finns ingen spårningsmapp (%1).</translation>
    </message>
    <message>
        <source>talvimo prune: not removed: %1</source>
        <translation>talvimo prune: inte borttagen: %1</translation>
    </message>
    <message>
        <source>talvimo: the register knows no settings of unit %1.</source>
        <translation>talvimo: registret känner inga inställningar för enhet %1.</translation>
    </message>
    <message>
        <source>talvimo erase: removes every record of one client&apos;s unit: its backups, the serial traces that hold its SIM number and its rows in the unit register (the register&apos;s file is then vacuumed, so that its freed pages hold nothing of it). Its journal lines become tombstones that keep the time, direction, port and outcome, with a salted SHA-256 in place of the number, the profile, the backup and the label; the salt is kept nowhere, so a tombstone cannot be matched to a number. The journal&apos;s chain is linked again from the first line changed, and the receipt says from which. Profiles the user saved elsewhere are the user&apos;s: the receipt names those the register knows of, and they are not deleted. Asks first on a terminal; without one, --yes is needed. Exit 8 when nothing of the unit is kept.</source>
        <translation>talvimo erase: tar bort alla uppgifter om en klients enhet: dess säkerhetskopior, de spårningar av seriella linjen som innehåller dess SIM-nummer och dess rader i enhetsregistret (registrets fil komprimeras sedan, så att dess frigjorda sidor inte innehåller något av den). Dess loggrader blir raderingsmarkeringar som behåller tid, riktning, port och utfall, med en saltad SHA-256 i stället för numret, profilen, säkerhetskopian och etiketten; saltet sparas ingenstans, så en raderingsmarkering kan inte kopplas till ett nummer. Loggens kedja länkas om från den första ändrade raden, och kvittot säger från vilken. Profiler som användaren har sparat på annat håll är användarens: kvittot nämner dem som registret känner till, och de tas inte bort. Frågar först i en terminal; utan terminal behövs --yes. Slutstatus 8 när inget av enheten finns sparat.</translation>
    </message>
    <message>
        <source>The unit: its SIM number, or #ID as talvimo units lists it.</source>
        <translation>Enheten: dess SIM-nummer, eller #ID som talvimo units listar den.</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Radera utan att fråga.</translation>
    </message>
    <message>
        <source>talvimo erase takes --unit SIM, and --yes.</source>
        <translation>talvimo erase tar --unit SIM och --yes.</translation>
    </message>
    <message>
        <source>talvimo erase: the register cannot be written.</source>
        <translation>talvimo erase: det går inte att skriva i registret.</translation>
    </message>
    <message>
        <source>talvimo erase: %1</source>
        <translation>talvimo erase: %1</translation>
    </message>
    <message>
        <source>talvimo erase: without a terminal to ask on, --yes is needed to erase unit %1.</source>
        <translation>talvimo erase: utan en terminal att fråga i behövs --yes för att radera enhet %1.</translation>
    </message>
    <message>
        <source>Erase every record of unit %1? [y/N] </source>
        <translation>Radera alla uppgifter om enhet %1? [y/N] </translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>Inget raderades.</translation>
    </message>
    <message>
        <source>talvimo erase: nothing is left of unit %1: no backup, trace, journal line or register row holds it.</source>
        <translation>talvimo erase: inget finns kvar av enhet %1: ingen säkerhetskopia, spårning, loggrad eller registerrad innehåller den.</translation>
    </message>
    <message>
        <source>register import | connect URL | status | sync: the register, and the team&apos;s on a PostgreSQL server</source>
        <translation>register import | connect URL | status | sync: enhetsregistret och teamets register på en PostgreSQL-server</translation>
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
Slutstatus: 0 lyckades, 1 användningsfel, 2 porten öppnades inte, 3 enheten
slutade svara eller vägrade upprepade gånger (&quot;Command Over Time&quot;), 4 enheten
svarade aldrig, 5 profilen (eller säkerhetskopian före en skrivning) sparades
inte, 6 inställningarna skiljer sig (diff, download --verify) eller en loggrad
har ändrats (journal verify), 7 batch: en enhet programmerades inte, 8 en fil
kunde inte användas (saknas, oläslig, varken en profil eller en avbild på
3 584 byte, eller en utdata som inte skrevs hel: inget skickades; prune: en fil
togs inte bort), 9 --strict hittade värden som inte skulle nå enheten så som de
skrivits (inget skickades), 10 register sync: teamregistrets server kunde inte
användas (händelserna väntar); 128 + signalens nummer när en signal stoppade den:
130 Ctrl+C, 143 SIGTERM, 129 SIGHUP (den pågående överföringen loggas som
stoppad, halvskriven om skrivningen hade börjat).

Registrering: varje överföring lägger till en rad i journal.csv, och varje
lyckad sparar en säkerhetskopia av enhetens inställningar (NAMN.bin, de
3 584 byten, och NAMN.sf, en profil) i datamappens backups-mapp
(~/.local/share/talvimo/backups; TALVIMO_DATA_DIR flyttar datamappen). Varje
enhets första säkerhetskopia och dess 10 senaste sparas. --no-backup och
--no-journal stänger av dem för en körning.

Varje skrivning och läsning där enheten svarade lämnar en spårning av den
seriella förbindelsen i cachens traces-mapp (~/.cache/talvimo/traces;
TALVIMO_CACHE_DIR flyttar den), där den sparas i 30 dagar; --trace FIL skriver
en där du vill ha den. Inställningarna under [retention] i
~/.config/talvimo/configurator.conf (backups=, traceDays=) styr båda;
talvimo prune tillämpar dem genast.
En relativ TALVIMO_DATA_DIR eller TALVIMO_CACHE_DIR räknas från mappen där
talvimo startar, vilken den aktuella mappen än blir senare.

Det som sparas är personuppgifter: data-, cache- och inställningsmapparna är
bara dina (läge 0700, varje fil i dem 0600), en mapp som är en symbolisk länk
eller tillhör en annan användare avvisas, spårningar visar enhetens lösenord
som ** (--trace-secrets behåller det för ett supportärende), och varje loggrad
innehåller SHA-256-summan av raden före (talvimo journal verify).
talvimo erase --unit SIM tar bort alla uppgifter om en kunds enhet.</translation>
    </message>
    <message>
        <source>talvimo register import: reads every backup and journal line of the data folder into the unit register (register.sqlite in the data folder). Importing again adds nothing; a line or backup that cannot be read is listed with its reason. A register that cannot be read is moved aside, kept, and made again.
The team&apos;s register on a PostgreSQL server: talvimo register connect URL, disconnect, status and sync (each with --help).</source>
        <translation>talvimo register import: läser varje säkerhetskopia och loggrad i datamappen till enhetsregistret (register.sqlite i datamappen). En ny import lägger inte till något; en rad eller säkerhetskopia som inte kan läsas listas med sin orsak. Ett register som inte kan läsas flyttas undan, sparas och skapas igen.
Teamets register på en PostgreSQL-server: talvimo register connect URL, disconnect, status och sync (var och en med --help).</translation>
    </message>
    <message>
        <source>talvimo register takes: import, connect URL, disconnect, status or sync.</source>
        <translation>talvimo register tar: import, connect URL, disconnect, status eller sync.</translation>
    </message>
    <message>
        <source>talvimo register disconnect: forgets the team register&apos;s address. The register on this laptop stays as it is.</source>
        <translation>talvimo register disconnect: glömmer teamregistrets adress. Registret på den här datorn förblir som det är.</translation>
    </message>
    <message>
        <source>talvimo register connect URL: keeps the address of the team&apos;s register on a PostgreSQL server, such as postgresql://installer@registry.example/care, and tries it once. The password never goes into the address: libpq reads it from ~/.pgpass, or a client certificate stands for it. A server that is not this machine is reached with TLS, its certificate checked (sslmode=verify-full), unless the address says otherwise. TALVIMO_REGISTER_URL, when set, is used instead.</source>
        <translation>talvimo register connect URL: sparar adressen till teamets register på en PostgreSQL-server, till exempel postgresql://installer@registry.example/care, och provar den en gång. Lösenordet hör aldrig till adressen: libpq läser det från ~/.pgpass, eller så ersätter ett klientcertifikat det. En server som inte är den här datorn nås med TLS och dess certifikat kontrolleras (sslmode=verify-full), om inte adressen säger annat. TALVIMO_REGISTER_URL används i stället när den är satt.</translation>
    </message>
    <message>
        <source>The server&apos;s address.</source>
        <translation>Serverns adress.</translation>
    </message>
    <message>
        <source>talvimo register disconnect takes nothing more.</source>
        <translation>talvimo register disconnect tar inget mer.</translation>
    </message>
    <message>
        <source>talvimo register connect takes the server&apos;s address: postgresql://USER@HOST/DATABASE.</source>
        <translation>talvimo register connect tar serverns adress: postgresql://ANVÄNDARE@VÄRD/DATABAS.</translation>
    </message>
    <message>
        <source>talvimo: TALVIMO_REGISTER_URL is set, and is used instead of the stored address while it is.</source>
        <translation>talvimo: TALVIMO_REGISTER_URL är satt och används i stället för den sparade adressen så länge den är satt.</translation>
    </message>
    <message>
        <source>The team register&apos;s address is forgotten; the register on this laptop stays.</source>
        <translation>Teamregistrets adress är glömd; registret på den här datorn finns kvar.</translation>
    </message>
    <message>
        <source>The address is kept, but the server could not be used now:</source>
        <translation>Adressen är sparad, men servern kunde inte användas nu:</translation>
    </message>
    <message>
        <source>The team register at %1 answers; talvimo register sync sends this laptop&apos;s events and fetches the others&apos;.</source>
        <translation>Teamregistret på %1 svarar; talvimo register sync skickar den här datorns händelser och hämtar de andras.</translation>
    </message>
    <message>
        <source>talvimo register status: the team register&apos;s address, how many events of this laptop wait to be sent to it, and when the last sync went through. It does not reach the server (talvimo register sync does).</source>
        <translation>talvimo register status: teamregistrets adress, hur många av den här datorns händelser som väntar på att skickas dit och när den senaste synkroniseringen gick igenom. Den kontaktar inte servern (det gör talvimo register sync).</translation>
    </message>
    <message>
        <source>talvimo register status takes nothing more.</source>
        <translation>talvimo register status tar inget mer.</translation>
    </message>
    <message>
        <source>talvimo register sync: sends the team register every event of this laptop it does not have yet, then fetches the events the other installers sent. Run it whenever the server can be reached; until then the events wait here, and a sync cut short loses and doubles nothing.</source>
        <translation>talvimo register sync: skickar varje händelse från den här datorn som teamregistret inte har än och hämtar sedan de händelser som de andra installatörerna skickat. Kör den när servern går att nå; tills dess väntar händelserna här, och en avbruten synkronisering varken tappar eller dubblerar något.</translation>
    </message>
    <message>
        <source>talvimo register sync takes nothing more.</source>
        <translation>talvimo register sync tar inget mer.</translation>
    </message>
    <message>
        <source>talvimo register sync: no team register is set (talvimo register connect URL, or TALVIMO_REGISTER_URL).</source>
        <translation>talvimo register sync: inget teamregister är angivet (talvimo register connect URL eller TALVIMO_REGISTER_URL).</translation>
    </message>
    <message>
        <source>talvimo batch --ports auto: no USB serial adapter is connected (talvimo ports lists the ports).</source>
        <translation>talvimo batch --ports auto: ingen USB-seriell adapter är ansluten (talvimo ports listar portarna).</translation>
    </message>
    <message>
        <source>Ports: %1</source>
        <translation>Portar: %1</translation>
    </message>
    <message>
        <source>Programs many units, one after another, through one port: each receives the template profile&apos;s settings with its own row of the unit table over them (a non-blank cell replaces the template&apos;s value). Both files are checked before anything is sent; each problem is listed with its row and column, and nothing is sent while there are any (exit 8).

For each row: switch the unit on; the connect poll runs until it answers, its settings are written (and read back with --verify), and the journal records it. Then switch it off or unplug it: the next unit is polled for once it stops answering (with --pause: once Enter is pressed). A unit that fails does not stop the batch. A port that goes away (a USB adapter unplugged with the unit) is waited for until it is back; a unit under way when it goes is reported interrupted. A summary table follows on standard output.

Exit status: 0 every unit programmed, 7 any unit not, 8 the files have problems (nothing sent), 130 interrupted (Ctrl+C; 143 SIGTERM, 129 SIGHUP): the unit under way is journalled as stopped, half-written if writing began, and the summary printed; --resume goes on from there.

Several ports at once: give --port for each (or --ports auto). Each port polls, writes and verifies its own units; the rows go in table order to whichever port is free next, and each message names its port. A port that goes away or does not open stops that port only (its unit under way is reported interrupted) and the others take the rows left.</source>
        <translation>Programmerar många enheter, en efter en, via en port: var och en får mallprofilens inställningar med sin egen rad i enhetstabellen ovanpå (en icke-tom cell ersätter mallens värde). Båda filerna kontrolleras innan något skickas; varje problem listas med rad och kolumn, och inget skickas så länge det finns några (slutstatus 8).

För varje rad: slå på enheten; anslutningsfrågan pågår tills den svarar, dess inställningar skrivs (och läses tillbaka med --verify), och loggen registrerar det. Slå sedan av den eller koppla ur den: nästa enhet efterfrågas när den slutar svara (med --pause: när Enter trycks). En enhet som misslyckas stoppar inte serien. En port som försvinner (en USB-adapter som kopplas ur med enheten) inväntas tills den är tillbaka; en enhet som pågick då rapporteras som avbruten. En sammanfattande tabell följer på standard ut.

Slutstatus: 0 alla enheter programmerade, 7 någon enhet inte, 8 filerna har problem (inget skickat), 130 avbruten (Ctrl+C; 143 SIGTERM, 129 SIGHUP): den pågående enheten loggas som stoppad, halvskriven om skrivningen hade börjat, och sammanfattningen skrivs ut; --resume fortsätter därifrån.

Flera portar samtidigt: ange --port för var och en (eller --ports auto). Varje port frågar, skriver och verifierar sina egna enheter; raderna går i tabellens ordning till den port som blir ledig först, och varje meddelande anger sin port. En port som försvinner eller inte öppnas stoppar bara den porten (dess pågående enhet rapporteras som avbruten), och de andra tar de rader som är kvar.</translation>
    </message>
    <message>
        <source>&quot;auto&quot;: every USB serial adapter connected, in place of --port.</source>
        <translation>&quot;auto&quot;: varje ansluten USB-seriell adapter, i stället för --port.</translation>
    </message>
    <message>
        <source>Read each unit first, and write only a unit that holds no SIM number yet: one programmed before is reported and left as it is, and its row waits for the next unit.</source>
        <translation>Läs varje enhet först och skriv bara en enhet som inte har något SIM-nummer än: en som programmerats tidigare rapporteras och lämnas som den är, och dess rad väntar på nästa enhet.</translation>
    </message>
    <message>
        <source>talvimo batch: --ports takes &quot;auto&quot;, in place of --port.</source>
        <translation>talvimo batch: --ports tar &quot;auto&quot;, i stället för --port.</translation>
    </message>
    <message>
        <source>talvimo batch: --pause goes with one port.</source>
        <translation>talvimo batch: --pause går bara med en port.</translation>
    </message>
    <message>
        <source>talvimo batch: --trace goes with one port (each port&apos;s trace is kept in the traces folder).</source>
        <translation>talvimo batch: --trace går bara med en port (varje ports spårning sparas i mappen traces).</translation>
    </message>
    <message>
        <source>The unit holds the SIM number %1: it was programmed before, and is not written. %2 waits for the next unit.</source>
        <translation>Enheten har SIM-numret %1: den har programmerats tidigare och skrivs inte. %2 väntar på nästa enhet.</translation>
    </message>
    <message>
        <source>switch the unit on</source>
        <translation>slå på enheten</translation>
    </message>
    <message>
        <source>switch the unit off or unplug it</source>
        <translation>slå av enheten eller koppla ur den</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stoppad</translation>
    </message>
    <message>
        <source>The port %1 stopped (%2): the other ports go on.</source>
        <translation>Porten %1 stoppade (%2): de andra portarna fortsätter.</translation>
    </message>
    <message>
        <source>Interrupted: every port stops.</source>
        <translation>Avbrutet: alla portar stoppar.</translation>
    </message>
    <message>
        <source>Reading first</source>
        <translation>Läser först</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>--local and --server-only exclude each other.</source>
        <translation>--local och --server-only utesluter varandra.</translation>
    </message>
    <message>
        <source>%1: no team register is set (talvimo register connect URL, or TALVIMO_REGISTER_URL).</source>
        <translation>%1: inget teamregister är inställt (talvimo register connect URL eller TALVIMO_REGISTER_URL).</translation>
    </message>
    <message>
        <source>%1: the team server could not be searched: %2.</source>
        <translation>%1: det gick inte att söka på teamregistrets server: %2.</translation>
    </message>
    <message>
        <source>%1: searched on the team server (%2), which holds every installer&apos;s transfers.</source>
        <translation>%1: sökte på teamregistrets server (%2), som har alla installatörers överföringar.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register, as of the last sync at %1; talvimo register sync fetches newer transfers.</source>
        <translation>Sökte i den här datorns register, med läget från den senaste synkroniseringen %1; talvimo register sync hämtar nyare överföringar.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register only: no sync with the team register has gone through yet (talvimo register sync).</source>
        <translation>Sökte bara i den här datorns register: ingen synkronisering med teamregistret har gått igenom än (talvimo register sync).</translation>
    </message>
    <message>
        <source>%1: the team server could not be searched: %2. %3</source>
        <translation>%1: det gick inte att söka på teamregistrets server: %2. %3</translation>
    </message>
    <message>
        <source>With a team register: search this laptop&apos;s register, as of its last sync, without asking the team server.</source>
        <translation>Med ett teamregister: sök i den här datorns register, med läget från dess senaste synkronisering, utan att fråga teamregistrets server.</translation>
    </message>
    <message>
        <source>With a team register: search the team server or nothing. When it cannot be searched, say why and exit 10 rather than search this laptop&apos;s register.</source>
        <translation>Med ett teamregister: sök på teamregistrets server eller inte alls. Går det inte att söka där, säg varför och avsluta med 10 i stället för att söka i den här datorns register.</translation>
    </message>
    <message>
        <source>Lists the units of the register: every unit a transfer of this program has reached, by its SIM number, with its last transfer.
  talvimo units                      every unit
  talvimo units search TEXT          units with TEXT in any setting&apos;s value
  talvimo units show SIM             a unit&apos;s settings and history
  talvimo units export --csv FILE    a unit table that talvimo batch takes
The conditions below narrow any of these lists; all that are given must hold.
With a team register, the search runs on the team server when it answers within a couple of seconds, else on this laptop&apos;s register as of its last sync; standard error says which.</source>
        <translation>Listar enheterna i registret: varje enhet som en överföring med det här programmet har nått, efter SIM-nummer, med dess senaste överföring.
  talvimo units                      alla enheter
  talvimo units search TEXT          enheter med TEXT i något inställningsvärde
  talvimo units show SIM             en enhets inställningar och historik
  talvimo units export --csv FIL     en enhetstabell som talvimo batch tar
Villkoren nedan begränsar vilken som helst av listorna; alla som anges måste gälla.
Med ett teamregister körs sökningen på teamregistrets server när den svarar inom ett par sekunder, annars i den här datorns register med läget från dess senaste synkronisering; standardfel säger var.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fills in the settings of a Talvimo GSM alarm unit in one window, writes them into the unit over a serial line (Save Settings), reads them back out of it (Read Settings) and keeps them as profile files (.sf).</source>
        <translation>Fyller i inställningarna för en Talvimo GSM-larmenhet i ett fönster, skriver dem till enheten över en seriell förbindelse (Skriv enheten), läser tillbaka dem från den (Läs enheten) och sparar dem som profilfiler (.sf).</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>This window and %1 hold exactly the same settings.</source>
        <translation>Det här fönstret och %1 har exakt samma inställningar.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 inställning skiljer sig</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 inställningar skiljer sig</translation>
    </message>
    <message>
        <source>%1 between this window and %2.</source>
        <translation>%1 mellan det här fönstret och %2.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Fält</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Det här fönstret</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Inställningar som skiljer sig</translation>
    </message>
    <message>
        <source>Profile key: %1</source>
        <translation>Profilnyckel: %1</translation>
    </message>
</context>
<context>
    <name>DeliveryCheck</name>
    <message>
        <source>longer than %1 characters: not sent</source>
        <translation>längre än %1 tecken: skickas inte</translation>
    </message>
    <message>
        <source>only digits and a leading &quot;+&quot; can be entered here</source>
        <translation>här kan bara siffror och ett inledande &quot;+&quot; matas in</translation>
    </message>
    <message>
        <source>longer than %1 characters: the unit finds no end to it</source>
        <translation>längre än %1 tecken: enheten hittar inget slut på den</translation>
    </message>
    <message>
        <source>1 character will be sent as ?</source>
        <translation>1 tecken skickas som ?</translation>
    </message>
    <message>
        <source>%1 characters will be sent as ?</source>
        <translation>%1 tecken skickas som ?</translation>
    </message>
    <message>
        <source>longer than %1 characters: only &quot;%2&quot; is sent</source>
        <translation>längre än %1 tecken: bara &quot;%2&quot; skickas</translation>
    </message>
    <message>
        <source>the unit ends the text at character %1: only &quot;%2&quot; is kept</source>
        <translation>enheten avslutar texten vid tecken %1: bara &quot;%2&quot; behålls</translation>
    </message>
    <message>
        <source>not a number: sent as %1</source>
        <translation>inte ett tal: skickas som %1</translation>
    </message>
    <message>
        <source>out of range: sent as %1</source>
        <translation>utanför intervallet: skickas som %1</translation>
    </message>
    <message>
        <source>%1 is sent as %2</source>
        <translation>%1 skickas som %2</translation>
    </message>
    <message>
        <source>neither 1 (on) nor 0 (off): sent as 0 (off)</source>
        <translation>varken 1 (på) eller 0 (av): skickas som 0 (av)</translation>
    </message>
</context>
<context>
    <name>DeliveryMarks</name>
    <message>
        <source>factory password: change it so that only you can reconfigure the unit</source>
        <translation>fabrikslösenord: byt det så att bara du kan konfigurera om enheten</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 av %2 tecken</translation>
    </message>
</context>
<context>
    <name>DiagnoseDialog</name>
    <message>
        <source>Diagnose Port</source>
        <translation>Diagnostisera port</translation>
    </message>
    <message>
        <source>Port report</source>
        <translation>Portrapport</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kontrollera igen</translation>
    </message>
    <message>
        <source>Port &quot;%1&quot; opens.</source>
        <translation>Porten &quot;%1&quot; öppnas.</translation>
    </message>
    <message>
        <source>Port &quot;%1&quot; does not open: %2</source>
        <translation>Porten &quot;%1&quot; öppnas inte: %2</translation>
    </message>
</context>
<context>
    <name>Erasure</name>
    <message>
        <source>unit %1 has no SIM number: its records cannot be told from those of other units without one.</source>
        <translation>enhet %1 har inget SIM-nummer: utan det går dess uppgifter inte att skilja från andra enheters.</translation>
    </message>
    <message>
        <source>Erased the records of unit %1:</source>
        <translation>Uppgifterna om enhet %1 raderade:</translation>
    </message>
    <message>
        <source>  removed %1</source>
        <translation>  tog bort %1</translation>
    </message>
    <message>
        <source>  journal: %1 line(s) made tombstones</source>
        <translation>  logg: %1 rad(er) gjorda till raderingsmarkeringar</translation>
    </message>
    <message>
        <source>, its chain linked again from line %1</source>
        <translation>, dess kedja länkad om från rad %1</translation>
    </message>
    <message>
        <source>  register: %1 event(s), %2 stored settings and %3 unit row removed, the file vacuumed</source>
        <translation>  register: %1 händelse(r), %2 sparade inställningar och %3 enhetsrad borttagna, filen komprimerad</translation>
    </message>
    <message>
        <source>Profiles saved elsewhere, not deleted: %1</source>
        <translation>Profiler sparade på annat håll, inte borttagna: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Inte raderat: %1</translation>
    </message>
    <message>
        <source>the register: %1</source>
        <translation>registret: %1</translation>
    </message>
    <message>
        <source>The team register&apos;s server still holds this unit&apos;s events until the erasure reaches it at the next sync: run talvimo register sync now, or Sync Now in Tools &gt; Team Register…. The server then removes them and refuses them from anyone, and every other laptop removes them at its own next sync.</source>
        <translation>Teamregistrets server har fortfarande den här enhetens händelser tills raderingen når dit vid nästa synkronisering: kör talvimo register sync nu, eller Synkronisera nu under Verktyg &gt; Teamregister…. Servern tar då bort dem och tar inte emot dem från någon, och varje annan dator tar bort dem vid sin egen nästa synkronisering.</translation>
    </message>
    <message>
        <source>Only the events this laptop knew are erased: those another laptop sent after this one&apos;s last sync, or has not sent yet, are not. Sync before erasing, and erase the unit again if it comes back.</source>
        <translation>Bara de händelser som den här datorn kände till raderas: de som en annan dator skickat efter den här datorns senaste synkronisering, eller inte har skickat än, raderas inte. Synkronisera före raderingen, och radera enheten igen om den kommer tillbaka.</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-kortets nummer</translation>
    </message>
    <message>
        <source>Familiarity No. 1</source>
        <translation>Familjenummer 1</translation>
    </message>
    <message>
        <source>Familiarity No. 2</source>
        <translation>Familjenummer 2</translation>
    </message>
    <message>
        <source>Familiarity No. 3</source>
        <translation>Familjenummer 3</translation>
    </message>
    <message>
        <source>SMS Alert No.1</source>
        <translation>SMS-larmnummer 1</translation>
    </message>
    <message>
        <source>SMS Alert No.2</source>
        <translation>SMS-larmnummer 2</translation>
    </message>
    <message>
        <source>SMS Alert No.3</source>
        <translation>SMS-larmnummer 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.1</source>
        <translation>Larmsamtalsnummer 1</translation>
    </message>
    <message>
        <source>Alarm Dial No.2</source>
        <translation>Larmsamtalsnummer 2</translation>
    </message>
    <message>
        <source>Alarm Dial No.3</source>
        <translation>Larmsamtalsnummer 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.4</source>
        <translation>Larmsamtalsnummer 4</translation>
    </message>
    <message>
        <source>Alarm Dial No.5</source>
        <translation>Larmsamtalsnummer 5</translation>
    </message>
    <message>
        <source>SMS text 1st Watchdog Zone</source>
        <translation>SMS-text övervakningszon 1</translation>
    </message>
    <message>
        <source>SMS text 2nd Watchdog Zone</source>
        <translation>SMS-text övervakningszon 2</translation>
    </message>
    <message>
        <source>SMS text 3rd Watchdog Zone</source>
        <translation>SMS-text övervakningszon 3</translation>
    </message>
    <message>
        <source>SMS text 4th Watchdog Zone</source>
        <translation>SMS-text övervakningszon 4</translation>
    </message>
    <message>
        <source>SMS text 1st 24Hrs Zone</source>
        <translation>SMS-text 24h-zon 1</translation>
    </message>
    <message>
        <source>SMS text 2nd 24Hrs Zone</source>
        <translation>SMS-text 24h-zon 2</translation>
    </message>
    <message>
        <source>SMS text 3rd 24Hrs Zone</source>
        <translation>SMS-text 24h-zon 3</translation>
    </message>
    <message>
        <source>SMS text 1st Panic Button</source>
        <translation>SMS-text larmknapp 1</translation>
    </message>
    <message>
        <source>SMS text 2nd Panic Button</source>
        <translation>SMS-text larmknapp 2</translation>
    </message>
    <message>
        <source>SMS text 3rd Panic Button</source>
        <translation>SMS-text larmknapp 3</translation>
    </message>
    <message>
        <source>SMS text When AC power Goes off more than 30minutes</source>
        <translation>SMS-text nätström borta över 30 minuter</translation>
    </message>
    <message>
        <source>SMS text When AC Power goes on(Goes off more than 30minutes then goes on)</source>
        <translation>SMS-text nätström tillbaka</translation>
    </message>
    <message>
        <source>SMS text Backup Battery Low Voltage Alert</source>
        <translation>SMS-text låg spänning i reservbatteriet</translation>
    </message>
    <message>
        <source>SMS text Big Red SOS Button</source>
        <translation>SMS-text stora röda SOS-knappen</translation>
    </message>
    <message>
        <source>SMS text Self-Checking Report</source>
        <translation>SMS-text självtestrapport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start hour</source>
        <translation>Övervakningszon 1, starttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start minute</source>
        <translation>Övervakningszon 1, startminut</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start hour</source>
        <translation>Övervakningszon 2, starttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start minute</source>
        <translation>Övervakningszon 2, startminut</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start hour</source>
        <translation>Övervakningszon 3, starttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start minute</source>
        <translation>Övervakningszon 3, startminut</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start hour</source>
        <translation>Övervakningszon 4, starttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start minute</source>
        <translation>Övervakningszon 4, startminut</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end hour</source>
        <translation>Övervakningszon 1, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end minute</source>
        <translation>Övervakningszon 1, slutminut</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end hour</source>
        <translation>Övervakningszon 2, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end minute</source>
        <translation>Övervakningszon 2, slutminut</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end hour</source>
        <translation>Övervakningszon 3, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end minute</source>
        <translation>Övervakningszon 3, slutminut</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end hour</source>
        <translation>Övervakningszon 4, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end minute</source>
        <translation>Övervakningszon 4, slutminut</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, hour</source>
        <translation>Medicinpåminnelse 1, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, minute</source>
        <translation>Medicinpåminnelse 1, minut</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, hour</source>
        <translation>Medicinpåminnelse 2, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, minute</source>
        <translation>Medicinpåminnelse 2, minut</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, hour</source>
        <translation>Medicinpåminnelse 3, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, minute</source>
        <translation>Medicinpåminnelse 3, minut</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, hour</source>
        <translation>Medicinpåminnelse 4, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, minute</source>
        <translation>Medicinpåminnelse 4, minut</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap, hours</source>
        <translation>Självtestintervall, timmar</translation>
    </message>
    <message>
        <source>Siren on any Watchdog Zone</source>
        <translation>Siren vid valfri övervakningszon</translation>
    </message>
    <message>
        <source>Siren on any 24Hrs Zone</source>
        <translation>Siren vid valfri 24h-zon</translation>
    </message>
    <message>
        <source>Siren on any Panic Button</source>
        <translation>Siren vid valfri larmknapp</translation>
    </message>
</context>
<context>
    <name>HalfWrittenGuard</name>
    <message>
        <source>Unit Being Written</source>
        <translation>Enheten skrivs</translation>
    </message>
    <message>
        <source>The unit is being written; stopping now leaves it incomplete.</source>
        <translation>Enheten skrivs; att stoppa nu lämnar den ofullständig.</translation>
    </message>
    <message>
        <source>Stop writing and close the configurator?</source>
        <translation>Stoppa skrivningen och stäng programmet?</translation>
    </message>
    <message>
        <source>Stop writing and write the unit again from the beginning?</source>
        <translation>Stoppa skrivningen och skriv enheten igen från början?</translation>
    </message>
    <message>
        <source>Stop writing and read the unit instead?</source>
        <translation>Stoppa skrivningen och läs enheten i stället?</translation>
    </message>
    <message>
        <source>Stop Writing</source>
        <translation>Stoppa skrivningen</translation>
    </message>
    <message>
        <source>Keep Writing</source>
        <translation>Fortsätt skriva</translation>
    </message>
    <message>
        <source>Port lost: unit only partly written, press Save Settings again</source>
        <translation>Porten förlorad: enheten bara delvis skriven, tryck på Skriv enheten igen</translation>
    </message>
    <message>
        <source>Unit only partly written: press Save Settings again</source>
        <translation>Enheten bara delvis skriven: tryck på Skriv enheten igen</translation>
    </message>
    <message>
        <source>The download ended after the unit had taken %1 of %2 bytes%3. It now holds part of the new settings and part of the old: press Save Settings to write it again.</source>
        <translation>Skrivningen slutade när enheten hade tagit emot %1 av %2 byte%3. Den har nu en del av de nya inställningarna och en del av de gamla: tryck på Skriv enheten för att skriva den igen.</translation>
    </message>
    <message>
        <source>, and the port was lost</source>
        <translation>, och porten förlorades</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 bytes, not the 3,584 of a unit&apos;s settings</source>
        <translation>%1 byte, inte de 3 584 i en enhets inställningar</translation>
    </message>
    <message>
        <source>The register cannot be written: %1</source>
        <translation>Det går inte att skriva i registret: %1</translation>
    </message>
    <message>
        <source>%1: not added to the register: %2</source>
        <translation>%1: inte tillagd i registret: %2</translation>
    </message>
    <message>
        <source>journal.csv, line %1</source>
        <translation>journal.csv, rad %1</translation>
    </message>
    <message>
        <source>%1: not a whole journal line (%2)</source>
        <translation>%1: inte en hel loggrad (%2)</translation>
    </message>
    <message>
        <source>cut short at the end</source>
        <translation>avbruten i slutet</translation>
    </message>
    <message>
        <source>unreadable fields</source>
        <translation>oläsliga fält</translation>
    </message>
    <message>
        <source>%1: not a name a backup is given</source>
        <translation>%1: inte ett namn som en säkerhetskopia får</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside: %2</source>
        <translation>%1 kan inte flyttas undan: %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (the window, or a transfer): close it, then try again.</source>
        <translation>%1 är öppet i ett annat program (fönstret eller en överföring): stäng det och försök sedan igen.</translation>
    </message>
</context>
<context>
    <name>JournalChain</name>
    <message>
        <source>line 1 does not follow the header a journal starts with: it was edited, or the lines before it were removed</source>
        <translation>rad 1 följer inte rubriken som en logg börjar med: den har ändrats, eller raderna före den har tagits bort</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: it repeats line %3, and was inserted</source>
        <translation>rad %1 bär inte SHA-256 för rad %2: den upprepar rad %3 och har lagts till</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: line %3 was inserted (line %4 follows line %5)</source>
        <translation>rad %1 bär inte SHA-256 för rad %2: rad %3 har lagts till (rad %4 följer rad %5)</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: lines %3 to %4 were inserted (line %5 follows line %6)</source>
        <translation>rad %1 bär inte SHA-256 för rad %2: raderna %3 till %4 har lagts till (rad %5 följer rad %6)</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: line %3 was edited, or a line after it was removed</source>
        <translation>rad %1 bär inte SHA-256 för rad %2: rad %3 har ändrats, eller en rad efter den har tagits bort</translation>
    </message>
    <message>
        <source>Journal: none yet.</source>
        <translation>Logg: ingen ännu.</translation>
    </message>
    <message>
        <source>Journal: cannot be read: %1</source>
        <translation>Logg: kan inte läsas: %1</translation>
    </message>
    <message>
        <source>Journal: changed since it was written: %1.</source>
        <translation>Logg: ändrad sedan den skrevs: %1.</translation>
    </message>
    <message>
        <source>Journal: %1 lines of an earlier version, not chained yet; the chain starts with the next transfer.</source>
        <translation>Logg: %1 rader från en tidigare version, inte kedjade ännu; kedjan börjar med nästa överföring.</translation>
    </message>
    <message>
        <source>Journal: whole, %1 lines, chained from line %2.</source>
        <translation>Logg: hel, %1 rader, kedjad från rad %2.</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: it was inserted, or edited</source>
        <translation>rad %1 bär inte SHA-256 för rad %2: den har lagts till eller ändrats</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automatiskt (systemets)</translation>
    </message>
    <message>
        <source>The language changes when the configurator starts again.</source>
        <translation>Språket byts när programmet startas nästa gång.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>root may open any device</source>
        <translation>root får öppna vilken enhet som helst</translation>
    </message>
    <message>
        <source>root may not read and write it: the system refuses root itself</source>
        <translation>root får inte läsa och skriva den: systemet nekar root själv</translation>
    </message>
    <message>
        <source>%1 may read and write it</source>
        <translation>%1 får läsa och skriva den</translation>
    </message>
    <message>
        <source>%1 may not read and write it; member of %2: %3 the group database, %4 this program&apos;s groups</source>
        <translation>%1 får inte läsa och skriva den; medlem i %2: %3 i gruppdatabasen, %4 i programmets grupper</translation>
    </message>
    <message>
        <source>in</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>not in</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>permission denied: %1 is %2 %3:%4,</source>
        <translation>åtkomst nekad: %1 är %2 %3:%4,</translation>
    </message>
    <message>
        <source>yet this program runs as root, which needs neither to be its owner nor a member of a group: the system refuses root itself. A security policy (SELinux, AppArmor), a container without access to the device, or a read-only file system may stand in the way.</source>
        <translation>fast programmet körs som root, som varken behöver äga den eller vara med i en grupp: systemet nekar root själv. En säkerhetspolicy (SELinux, AppArmor), en container utan åtkomst till enheten eller ett skrivskyddat filsystem kan stå i vägen.</translation>
    </message>
    <message>
        <source>so only its owner, %1, may read and write it.</source>
        <translation>så bara dess ägare, %1, får läsa och skriva den.</translation>
    </message>
    <message>
        <source>Use it as %1, or have an administrator give a group (such as dialout) access to it.</source>
        <translation>Använd den som %1, eller be en administratör ge en grupp (t.ex. dialout) åtkomst till den.</translation>
    </message>
    <message>
        <source>so only %1 and the members of the group %2 may open it.</source>
        <translation>så bara %1 och medlemmarna i gruppen %2 får öppna den.</translation>
    </message>
    <message>
        <source>%1 is not in %2: neither in the group database nor in this program&apos;s groups.</source>
        <translation>%1 är inte med i %2: varken i gruppdatabasen eller i programmets grupper.</translation>
    </message>
    <message>
        <source>Fix: join the group (sudo usermod -aG %1 %2), then log out and in again: a new group takes effect only after logging in again.</source>
        <translation>Åtgärd: gå med i gruppen (sudo usermod -aG %1 %2), logga sedan ut och in igen: en ny grupp gäller först efter en ny inloggning.</translation>
    </message>
    <message>
        <source>%1 is in %2 in the group database, but not in this program&apos;s groups: the group was joined after logging in.</source>
        <translation>%1 är med i %2 i gruppdatabasen, men inte i programmets grupper: gruppen lades till efter inloggningen.</translation>
    </message>
    <message>
        <source>Fix: log out and in again (a new group takes effect only after logging in again).</source>
        <translation>Åtgärd: logga ut och in igen (en ny grupp gäller först efter en ny inloggning).</translation>
    </message>
    <message>
        <source>%1 is in %2 (in the group database%3), yet the system refuses: a security policy may stand in the way.</source>
        <translation>%1 är med i %2 (i gruppdatabasen%3), ändå nekar systemet: en säkerhetspolicy kan stå i vägen.</translation>
    </message>
    <message>
        <source> and in this program&apos;s groups</source>
        <translation> och i programmets grupper</translation>
    </message>
    <message>
        <source>Without a group change, the Talvimo package&apos;s udev rule (%1, TAG+=&quot;uaccess&quot;) gives the person at the machine access to common USB-serial adapters</source>
        <translation>Utan gruppändring ger Talvimo-paketets udev-regel (%1, TAG+=&quot;uaccess&quot;) personen vid datorn åtkomst till vanliga USB-seriella adaptrar</translation>
    </message>
    <message>
        <source>; it is not installed here.</source>
        <translation>; den är inte installerad här.</translation>
    </message>
    <message>
        <source>; it is installed, but %1 is no USB adapter.</source>
        <translation>; den är installerad, men %1 är ingen USB-adapter.</translation>
    </message>
    <message>
        <source>; it is installed, and acts for a user logged in at the machine itself (not over the network) once the adapter is plugged in again.</source>
        <translation>; den är installerad och gäller för en användare som är inloggad vid själva datorn (inte över nätverket) när adaptern kopplas in igen.</translation>
    </message>
    <message>
        <source>This machine shows no serial devices: is the adapter plugged in?</source>
        <translation>Den här maskinen visar inga seriella enheter: är adaptern ansluten?</translation>
    </message>
    <message>
        <source>The serial devices this machine has: %1.</source>
        <translation>De seriella enheter maskinen har: %1.</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 betecknar %2</translation>
    </message>
    <message>
        <source>in use: %1 (%2)</source>
        <translation>upptagen: %1 (%2)</translation>
    </message>
    <message>
        <source>. It is open in %1.</source>
        <translation>. Den är öppen i %1.</translation>
    </message>
    <message>
        <source>%1 does not open: %2</source>
        <translation>%1 öppnas inte: %2</translation>
    </message>
    <message>
        <source>no such device: %1</source>
        <translation>ingen sådan enhet: %1</translation>
    </message>
    <message>
        <source> is a link to %1, which does not exist</source>
        <translation> är en länk till %1, som inte finns</translation>
    </message>
    <message>
        <source>device</source>
        <translation>enhet</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>saknas</translation>
    </message>
    <message>
        <source>%1, through the link %2</source>
        <translation>%1, via länken %2</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>en teckenenhet</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>en mapp</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>en fil</translation>
    </message>
    <message>
        <source>not a serial device: %1 is %2.</source>
        <translation>inte en seriell enhet: %1 är %2.</translation>
    </message>
    <message>
        <source>access</source>
        <translation>åtkomst</translation>
    </message>
    <message>
        <source>locks</source>
        <translation>lås</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>in use: %1: this program is using it (a transfer is under way).</source>
        <translation>upptagen: %1: det här programmet använder den (en överföring pågår).</translation>
    </message>
    <message>
        <source>in use: %1: %2 %3. Let it finish, or close it, then try again.</source>
        <translation>upptagen: %1: %2 %3. Låt det bli klart, eller stäng det, och försök sedan igen.</translation>
    </message>
    <message>
        <source>no other program</source>
        <translation>inget annat program</translation>
    </message>
    <message>
        <source> (%1 processes of other users not visible)</source>
        <translation> (%1 processer för andra användare syns inte)</translation>
    </message>
    <message>
        <source>open in</source>
        <translation>öppen i</translation>
    </message>
    <message>
        <source>running: it probes a newly plugged adapter with AT commands and holds it for some seconds; wait a little after plugging in, or stop it (sudo systemctl stop ModemManager)</source>
        <translation>körs: den provar en nyss ansluten adapter med AT-kommandon och håller den några sekunder; vänta en stund efter anslutningen, eller stoppa den (sudo systemctl stop ModemManager)</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>körs inte</translation>
    </message>
    <message>
        <source>
The port opens.
</source>
        <translation>
Porten öppnas.
</translation>
    </message>
    <message>
        <source>The port does not open: </source>
        <translation>Porten öppnas inte: </translation>
    </message>
    <message>
        <source>open</source>
        <translation>öppna</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>inte försökt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>nej: %1</translation>
    </message>
    <message>
        <source>this program (pid %1)</source>
        <translation>det här programmet (pid %1)</translation>
    </message>
    <message>
        <source>, the far end of the pseudo-terminal</source>
        <translation>, pseudoterminalens andra ände</translation>
    </message>
    <message>
        <source>pid %1%2</source>
        <translation>pid %1%2</translation>
    </message>
    <message>
        <source>%1 (pid %2%3)</source>
        <translation>%1 (pid %2%3)</translation>
    </message>
    <message>
        <source>has it open</source>
        <translation>har den öppen</translation>
    </message>
    <message>
        <source>is using it</source>
        <translation>använder den</translation>
    </message>
    <message>
        <source>holds its lock file %1</source>
        <translation>håller dess låsfil %1</translation>
    </message>
    <message>
        <source>This machine shows no serial ports: is the adapter plugged in?</source>
        <translation>Den här maskinen visar inga seriella portar: är adaptern ansluten?</translation>
    </message>
    <message>
        <source>The ports this machine has: %1.</source>
        <translation>De portar maskinen har: %1.</translation>
    </message>
    <message>
        <source>its driver is not installed</source>
        <translation>dess drivrutin är inte installerad</translation>
    </message>
    <message>
        <source>Install the adapter&apos;s driver (from its maker, or through Windows Update), then unplug the adapter and plug it in again.</source>
        <translation>Installera adapterns drivrutin (från tillverkaren eller via Windows Update), koppla sedan ur adaptern och anslut den igen.</translation>
    </message>
    <message>
        <source>it is disabled</source>
        <translation>den är inaktiverad</translation>
    </message>
    <message>
        <source>Enable it in the Device Manager.</source>
        <translation>Aktivera den i Enhetshanteraren.</translation>
    </message>
    <message>
        <source>its driver does not start it</source>
        <translation>dess drivrutin startar den inte</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it in again; if that does not help, install its driver again.</source>
        <translation>Koppla ur adaptern och anslut den igen; om det inte hjälper, installera om dess drivrutin.</translation>
    </message>
    <message>
        <source>Windows refuses its driver, which is not signed</source>
        <translation>Windows nekar dess drivrutin, som inte är signerad</translation>
    </message>
    <message>
        <source>Install a signed driver from the adapter&apos;s maker.</source>
        <translation>Installera en signerad drivrutin från adapterns tillverkare.</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>den finns inte längre</translation>
    </message>
    <message>
        <source>Plug the adapter in again.</source>
        <translation>Anslut adaptern igen.</translation>
    </message>
    <message>
        <source>Windows reports problem %1 for it</source>
        <translation>Windows rapporterar problemkod %1 för den</translation>
    </message>
    <message>
        <source>The Device Manager says more about it; unplugging the adapter and plugging it in again often helps.</source>
        <translation>Enhetshanteraren säger mer om den; det hjälper ofta att koppla ur adaptern och ansluta den igen.</translation>
    </message>
    <message>
        <source>Windows has devices without a working driver, one of which may be the adapter: %1. %2</source>
        <translation>Windows har enheter utan fungerande drivrutin, och en av dem kan vara adaptern: %1. %2</translation>
    </message>
    <message>
        <source>Windows grants a port to one program at a time and does not tell which program has it. Close the other programs that may use serial ports (a terminal program, another configurator, a modem or GPS tool), then try again.</source>
        <translation>Windows ger en port till ett program i taget och talar inte om vilket program som har den. Stäng de andra program som kan använda seriella portar (ett terminalprogram, ett annat konfigurationsprogram, ett modem- eller GPS-verktyg) och försök sedan igen.</translation>
    </message>
    <message>
        <source>no such port: %1</source>
        <translation>ingen sådan port: %1</translation>
    </message>
    <message>
        <source>not a serial device: %1 opens, but is no serial port.</source>
        <translation>inte en seriell enhet: %1 öppnas, men är ingen seriell port.</translation>
    </message>
    <message>
        <source>%1, not among the ports Windows lists</source>
        <translation>%1, inte bland de portar som Windows listar</translation>
    </message>
    <message>
        <source>driver</source>
        <translation>drivrutin</translation>
    </message>
    <message>
        <source>working</source>
        <translation>fungerar</translation>
    </message>
    <message>
        <source>the adapter does not work: %1. %2</source>
        <translation>adaptern fungerar inte: %1. %2</translation>
    </message>
    <message>
        <source>this user may open it</source>
        <translation>den här användaren får öppna den</translation>
    </message>
    <message>
        <source>this user may not open it</source>
        <translation>den här användaren får inte öppna den</translation>
    </message>
    <message>
        <source>permission denied: the port&apos;s driver lets only some users open %1, and this user is not one of them. Ask the administrator of this machine.</source>
        <translation>åtkomst nekad: portens drivrutin låter bara vissa användare öppna %1, och den här användaren är inte en av dem. Fråga administratören för den här maskinen.</translation>
    </message>
    <message>
        <source>this program holds it</source>
        <translation>det här programmet håller den</translation>
    </message>
    <message>
        <source>another run of this program holds it</source>
        <translation>en annan körning av det här programmet håller den</translation>
    </message>
    <message>
        <source>in use: %1: another run of this program is using it for a transfer. Let it finish, or close it, then try again.</source>
        <translation>upptagen: %1: en annan körning av det här programmet använder den för en överföring. Låt överföringen bli klar, eller stäng den andra körningen, och försök sedan igen.</translation>
    </message>
    <message>
        <source>not known: Windows does not tell which program has a port open</source>
        <translation>okänt: Windows talar inte om vilket program som har en port öppen</translation>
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
        <translation>serienummer %1</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>the data folder</source>
        <translation>datamappen</translation>
    </message>
    <message>
        <source>the cache folder</source>
        <translation>cachemappen</translation>
    </message>
    <message>
        <source>the backups folder</source>
        <translation>mappen för säkerhetskopior</translation>
    </message>
    <message>
        <source>the traces folder</source>
        <translation>spårningsmappen</translation>
    </message>
    <message>
        <source>the journal&apos;s folder</source>
        <translation>loggens mapp</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link, which personal data is never written through</source>
        <translation>%1 %2 är en symbolisk länk, och personuppgifter skrivs aldrig genom en sådan</translation>
    </message>
    <message>
        <source>%1 %2 belongs to user %3, not to you, and personal data is kept only in a folder of your own</source>
        <translation>%1 %2 tillhör användaren %3, inte den aktuella användaren, och personuppgifter sparas bara i en egen mapp</translation>
    </message>
    <message>
        <source>%1 %2 is a folder everyone keeps files in (its sticky bit is set), and personal data is kept only in a folder of your own</source>
        <translation>%1 %2 är en mapp där alla sparar filer (dess sticky-bit är satt), och personuppgifter sparas bara i en egen mapp</translation>
    </message>
    <message>
        <source>%1 %2 cannot be used: %3</source>
        <translation>%1 %2 kan inte användas: %3</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Settings file(*.sf)</source>
        <translation>Inställningsfil(*.sf)</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Filen kan inte skrivas: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out (is the disk full?)</source>
        <translation>bara %1 av %2 byte skrevs (är disken full?)</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Filen är skrivskyddad.</translation>
    </message>
    <message>
        <source>The text of %1 holds a line break or a NUL character, which a profile cannot keep.</source>
        <translation>Texten i %1 innehåller en radbrytning eller ett NUL-tecken, som en profil inte kan behålla.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Inget filnamn angavs.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>The name is a folder.</source>
        <translation>Namnet är en mapp.</translation>
    </message>
    <message>
        <source>The name is no regular file (a pipe or a device).</source>
        <translation>Namnet är ingen vanlig fil (ett rör eller en enhet).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Filen kan inte läsas: %1</translation>
    </message>
    <message>
        <source>The file is larger than a profile can be (%1 MB).</source>
        <translation>Filen är större än en profil kan vara (%1 MB).</translation>
    </message>
    <message>
        <source>The file starts as UTF-16 text but is no valid UTF-16.</source>
        <translation>Filen börjar som UTF-16-text men är ingen giltig UTF-16.</translation>
    </message>
    <message>
        <source>The file is no text file: it holds NUL bytes or control characters (UTF-16 text needs its byte order mark).</source>
        <translation>Filen är ingen textfil: den innehåller NUL-byte eller styrtecken (UTF-16-text behöver sitt byteordningsmärke).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Filen är tom.</translation>
    </message>
    <message>
        <source>The file holds none of a profile&apos;s keys.</source>
        <translation>Filen innehåller ingen av en profils nycklar.</translation>
    </message>
</context>
<context>
    <name>Pruning</name>
    <message>
        <source>%1 more</source>
        <translation>%1 till</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>The backups folder keeps %1, and removed %2: its name sorts after backups it keeps (was the computer&apos;s clock set ahead when it was written?).</source>
        <translation>Mappen för säkerhetskopior behåller %1 och tog bort %2: dess namn sorteras efter säkerhetskopior som behålls (gick datorns klocka före när den skrevs?).</translation>
    </message>
    <message>
        <source>The traces folder keeps %1, and removed %2: its name sorts after traces it keeps (was the computer&apos;s clock set ahead when it was written?).</source>
        <translation>Spårningsmappen behåller %1 och tog bort %2: dess namn sorteras efter spårningar som behålls (gick datorns klocka före när den skrevs?).</translation>
    </message>
    <message>
        <source>The backups folder keeps %1, and removed %2 backups, %3: their names sort after backups it keeps (was the computer&apos;s clock set ahead when they were written?).</source>
        <translation>Mappen för säkerhetskopior behåller %1 och tog bort %2 säkerhetskopior, %3: deras namn sorteras efter säkerhetskopior som behålls (gick datorns klocka före när de skrevs?).</translation>
    </message>
    <message>
        <source>The traces folder keeps %1, and removed %2 traces, %3: their names sort after traces it keeps (was the computer&apos;s clock set ahead when they were written?).</source>
        <translation>Spårningsmappen behåller %1 och tog bort %2 spårningar, %3: deras namn sorteras efter spårningar som behålls (gick datorns klocka före när de skrevs?).</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>there is no data folder.</source>
        <translation>det finns ingen datamapp.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Qt:s SQLite-drivrutin är inte installerad.</translation>
    </message>
    <message>
        <source>The register %1 was written by a newer version of Talvimo (its schema %2; this version knows %3): it is read, never changed.</source>
        <translation>Registret %1 skrevs av en nyare version av Talvimo (dess schema %2; den här versionen känner %3): det läses men ändras aldrig.</translation>
    </message>
    <message>
        <source>the register is not open.</source>
        <translation>registret är inte öppet.</translation>
    </message>
    <message>
        <source>no setting is called &quot;%1&quot;.</source>
        <translation>ingen inställning heter &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the register knows no unit %1.</source>
        <translation>registret känner ingen enhet %1.</translation>
    </message>
    <message>
        <source>The unit register was not updated: %1 The transfer, its backup and journal line are kept; the next start (or talvimo register import) brings the register up to date.</source>
        <translation>Enhetsregistret uppdaterades inte: %1 Överföringen, dess säkerhetskopia och loggrad finns kvar; nästa start (eller talvimo register import) uppdaterar registret.</translation>
    </message>
    <message>
        <source>there is no data folder: %1.</source>
        <translation>det finns ingen datamapp: %1.</translation>
    </message>
</context>
<context>
    <name>RegisterSync</name>
    <message>
        <source>The register on this laptop cannot be written (%1). Nothing is lost: the server keeps the events and the next sync fetches them; talvimo register import makes the register again from the backups and the journal if it stays broken.</source>
        <translation>Det går inte att skriva i registret på den här datorn (%1). Inget går förlorat: servern behåller händelserna och nästa synkronisering hämtar dem; talvimo register import skapar registret igen från säkerhetskopiorna och loggen om det förblir trasigt.</translation>
    </message>
    <message>
        <source>The team register on %1 is of an older version (its schema %2) that cannot take erasures: the events of erased units stay on the server, and other laptops keep them. Its keeper runs team-register.sql of this version once more, which brings it forward; the erasures wait on this laptop until then.</source>
        <translation>Teamregistret på %1 är av en äldre version (dess schema %2) som inte kan ta emot raderingar: händelserna för raderade enheter blir kvar på servern, och andra datorer behåller dem. Den som sköter servern kör den här versionens team-register.sql en gång till, vilket uppdaterar det; raderingarna väntar på den här datorn tills dess.</translation>
    </message>
</context>
<context>
    <name>Retention</name>
    <message>
        <source>The setting %1=%2 in %3 is no whole number from 1 to %4; %5 counts.</source>
        <translation>Inställningen %1=%2 i %3 är inget heltal från 1 till %4; %5 gäller.</translation>
    </message>
    <message>
        <source>each unit&apos;s first and newest backup</source>
        <translation>varje enhets första och nyaste säkerhetskopia</translation>
    </message>
    <message>
        <source>each unit&apos;s first backup and its newest %1</source>
        <translation>varje enhets första säkerhetskopia och dess %1 nyaste</translation>
    </message>
    <message>
        <source>the traces of the last day</source>
        <translation>spårningarna från det senaste dygnet</translation>
    </message>
    <message>
        <source>the traces of the last %1 days</source>
        <translation>spårningarna från de senaste %1 dygnen</translation>
    </message>
</context>
<context>
    <name>SerialTrace</name>
    <message>
        <source>no free name in %1</source>
        <translation>inget ledigt namn i %1</translation>
    </message>
    <message>
        <source>The trace was not kept: %1</source>
        <translation>Spårningen sparades inte: %1</translation>
    </message>
    <message>
        <source>The trace was not kept whole: %1</source>
        <translation>Spårningen sparades inte hel: %1</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>SHA-256 of the settings</source>
        <translation>SHA-256 för inställningarna</translation>
    </message>
    <message>
        <source>SHA-256 without the password</source>
        <translation>SHA-256 utan lösenordet</translation>
    </message>
    <message>
        <source>Talvimo settings sheet</source>
        <translation>Talvimo inställningsblad</translation>
    </message>
    <message>
        <source>Talvimo settings sheet %1</source>
        <translation>Talvimo inställningsblad %1</translation>
    </message>
    <message>
        <source>Talvimo Settings Sheet</source>
        <translation>Talvimo inställningsblad</translation>
    </message>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-kortets nr</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(inget)</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Only the values that differ from the factory settings are listed (%1 of %2), each marked %3.</source>
        <translation>Bara värden som skiljer sig från fabriksinställningarna listas (%1 av %2), vart och ett märkt %3.</translation>
    </message>
    <message>
        <source>%3 marks a value that differs from the factory settings (%1 of %2 do).</source>
        <translation>%3 märker ett värde som skiljer sig från fabriksinställningen (%1 av %2 gör det).</translation>
    </message>
    <message>
        <source> Texts are in quotes, as the unit holds them.</source>
        <translation> Texter står inom citattecken, så som enheten har dem.</translation>
    </message>
    <message>
        <source> The password is not shown.</source>
        <translation> Lösenordet visas inte.</translation>
    </message>
    <message>
        <source>Every value is the factory setting.</source>
        <translation>Alla värden är fabriksinställningar.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>sida %1 av %2</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Det går inte att skriva filen: %1</translation>
    </message>
</context>
<context>
    <name>SettingsSource</name>
    <message>
        <source>An empty SOURCE names nothing.</source>
        <translation>En tom KÄLLA namnger ingenting.</translation>
    </message>
    <message>
        <source>&quot;port:&quot; needs a device, e.g. port:/dev/ttyUSB0 or port:com1.</source>
        <translation>&quot;port:&quot; behöver en enhet, t.ex. port:/dev/ttyUSB0 eller port:com1.</translation>
    </message>
    <message>
        <source>&quot;file:&quot; needs a file name.</source>
        <translation>&quot;file:&quot; behöver ett filnamn.</translation>
    </message>
    <message>
        <source>%1 is neither a profile (none of a profile&apos;s keys is in it) nor an image of the unit&apos;s 3,584 bytes (it has %2).</source>
        <translation>%1 är varken en profil (ingen av en profils nycklar finns i den) eller en avbild av enhetens 3 584 byte (den har %2).</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no SOURCE: give a profile (.sf), an image file of 3,584 bytes, port:DEVICE or unit:SIM.</source>
        <translation>&quot;%1&quot; är ingen KÄLLA: ange en profil (.sf), en avbildsfil på 3 584 byte, port:ENHET eller unit:SIM.</translation>
    </message>
</context>
<context>
    <name>SheetActions</name>
    <message>
        <source>Print Settings Sheet…</source>
        <translation>Skriv ut inställningsblad…</translation>
    </message>
    <message>
        <source>Save Settings Sheet as PDF…</source>
        <translation>Spara inställningsblad som PDF…</translation>
    </message>
    <message>
        <source>Print Settings Sheet</source>
        <translation>Skriv ut inställningsblad</translation>
    </message>
    <message>
        <source>Changed Values Only</source>
        <translation>Endast ändrade värden</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Visa lösenord</translation>
    </message>
    <message>
        <source>Save Settings Sheet as PDF</source>
        <translation>Spara inställningsblad som PDF</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>PDF-dokument(*.pdf)</translation>
    </message>
    <message>
        <source>Changed values only</source>
        <translation>Endast ändrade värden</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Visa lösenord</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papper:</translation>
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
        <translation>Bladet sparades inte</translation>
    </message>
</context>
<context>
    <name>TLamp</name>
    <message>
        <source>Line active</source>
        <translation>Trafik på linjen</translation>
    </message>
    <message>
        <source>Line quiet</source>
        <translation>Linjen tyst</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Porten öppen</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Porten stängd</translation>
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
        <translation>Seriell portstatus</translation>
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
        <translation>&quot;%1&quot; är ingen PostgreSQL-adress som postgresql://installer@registry.example/care.</translation>
    </message>
    <message>
        <source>The address holds a password, which the settings would keep in the clear: put it in ~/.pgpass (or use a client certificate) and leave it out of the address.</source>
        <translation>Adressen innehåller ett lösenord, som inställningarna skulle spara i klartext: lägg det i ~/.pgpass (eller använd ett klientcertifikat) och lämna det utanför adressen.</translation>
    </message>
    <message>
        <source>The value of %1 in the address may not hold blanks, quotes or semicolons.</source>
        <translation>Värdet för %1 i adressen får inte innehålla blanksteg, citattecken eller semikolon.</translation>
    </message>
    <message>
        <source>The address holds &quot;%1&quot;, which is none of: host, port, user, dbname, %2.</source>
        <translation>Adressen innehåller &quot;%1&quot;, som inte är något av: host, port, user, dbname, %2.</translation>
    </message>
    <message>
        <source>The address names no database: postgresql://USER@HOST/DATABASE.</source>
        <translation>Adressen anger ingen databas: postgresql://ANVÄNDARE@VÄRD/DATABAS.</translation>
    </message>
</context>
<context>
    <name>TeamMark</name>
    <message>
        <source>1 event of this laptop waits to be sent to the team register.</source>
        <translation>1 händelse från den här datorn väntar på att skickas till teamregistret.</translation>
    </message>
    <message>
        <source>%1 events of this laptop wait to be sent to the team register.</source>
        <translation>%1 händelser från den här datorn väntar på att skickas till teamregistret.</translation>
    </message>
    <message>
        <source>The team register has every event of this laptop.</source>
        <translation>Teamregistret har alla händelser från den här datorn.</translation>
    </message>
    <message>
        <source>A sync is under way.</source>
        <translation>En synkronisering pågår.</translation>
    </message>
    <message>
        <source>The last sync did not go through: %1</source>
        <translation>Den senaste synkroniseringen gick inte igenom: %1</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Senaste synkronisering: %1.</translation>
    </message>
    <message>
        <source>Team register</source>
        <translation>Teamregister</translation>
    </message>
</context>
<context>
    <name>TeamRegisterDialog</name>
    <message>
        <source>Sync Now</source>
        <translation>Synkronisera nu</translation>
    </message>
    <message>
        <source>Team Register</source>
        <translation>Teamregister</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adress:</translation>
    </message>
    <message>
        <source>Address of the team register</source>
        <translation>Teamregistrets adress</translation>
    </message>
    <message>
        <source>The team&apos;s register on a PostgreSQL server, which every installer&apos;s laptop sends its transfers to and fetches the others&apos; from. The password never goes here: put it in ~/.pgpass, or use a client certificate. A server that is not this computer is reached with TLS and its certificate checked.</source>
        <translation>Teamets register på en PostgreSQL-server, dit varje installatörs dator skickar sina överföringar och därifrån den hämtar de andras. Lösenordet skrivs aldrig här: lägg det i ~/.pgpass eller använd ett klientcertifikat. En server som inte är den här datorn nås med TLS och dess certifikat kontrolleras.</translation>
    </message>
    <message>
        <source>TALVIMO_REGISTER_URL sets the address while it is set.</source>
        <translation>TALVIMO_REGISTER_URL bestämmer adressen så länge den är satt.</translation>
    </message>
    <message>
        <source>No team register is set: this laptop&apos;s register is its own.</source>
        <translation>Inget teamregister är angivet: den här datorns register är dess eget.</translation>
    </message>
    <message>
        <source>1 event of this laptop waits to be sent.</source>
        <translation>1 händelse från den här datorn väntar på att skickas.</translation>
    </message>
    <message>
        <source>%1 events of this laptop wait to be sent.</source>
        <translation>%1 händelser från den här datorn väntar på att skickas.</translation>
    </message>
    <message>
        <source>A sync is under way.</source>
        <translation>En synkronisering pågår.</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Senaste synkronisering: %1.</translation>
    </message>
    <message>
        <source>No sync has gone through yet.</source>
        <translation>Ingen synkronisering har gått igenom än.</translation>
    </message>
</context>
<context>
    <name>TeamSearch</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt6sql6-psql)</source>
        <translation>Qt:s PostgreSQL-drivrutin är inte installerad (paketet libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>%1 could not be reached safely: its certificate is not one this laptop trusts (%2)</source>
        <translation>%1 kunde inte nås säkert: dess certifikat är inte ett som den här datorn litar på (%2)</translation>
    </message>
    <message>
        <source>%1 refused the login of %2 (%3)</source>
        <translation>%1 nekade inloggningen för %2 (%3)</translation>
    </message>
    <message>
        <source>%1 holds no team register that %2 may use (%3)</source>
        <translation>%1 har inget teamregister som %2 får använda (%3)</translation>
    </message>
    <message>
        <source>the team register on %1 was set up by a newer version of Talvimo: update Talvimo on this laptop</source>
        <translation>teamregistret på %1 skapades av en nyare version av Talvimo: uppdatera Talvimo på den här datorn</translation>
    </message>
    <message>
        <source>the connection to %1 broke (%2)</source>
        <translation>förbindelsen med %1 bröts (%2)</translation>
    </message>
    <message>
        <source>%1 did not answer in time (%2)</source>
        <translation>%1 svarade inte i tid (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation>%1 går inte att nå (%2)</translation>
    </message>
    <message>
        <source>the team register on %1 was set up by an older version of Talvimo (its schema %2), which cannot search: its keeper runs team-register.sql of this version once more</source>
        <translation>teamregistret på %1 skapades av en äldre version av Talvimo (dess schema %2), som inte kan söka: den som sköter servern kör den här versionens team-register.sql en gång till</translation>
    </message>
    <message>
        <source>the transfers that wait on this laptop could not be sent to it first: %1</source>
        <translation>överföringarna som väntar på den här datorn kunde inte skickas dit först: %1</translation>
    </message>
    <message>
        <source>the team register knows no unit %1.</source>
        <translation>teamregistret känner ingen enhet %1.</translation>
    </message>
    <message>
        <source>%1 cannot search every transfer yet: what earlier versions or laptops of another country sent is still to be read, which talvimo register sync does</source>
        <translation>%1 kan ännu inte söka i alla överföringar: det som tidigare versioner eller datorer i ett annat land skickade återstår att läsa, vilket talvimo register sync gör</translation>
    </message>
</context>
<context>
    <name>TeamServer</name>
    <message>
        <source>The team register&apos;s server %1 did not answer in time (%2). The events wait on this laptop and go at the next sync.</source>
        <translation>Teamregistrets server %1 svarade inte i tid (%2). Händelserna väntar på den här datorn och skickas vid nästa synkronisering.</translation>
    </message>
    <message>
        <source>The connection to the team register&apos;s server %1 broke (%2). What the server had not confirmed is sent again at the next sync: nothing is lost or doubled.</source>
        <translation>Förbindelsen med teamregistrets server %1 bröts (%2). Det som servern inte hade bekräftat skickas igen vid nästa synkronisering: inget tappas eller dubbleras.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 refused the login of %2 (%3). Check the password in ~/.pgpass, or the client certificate, with whoever keeps the server. The events wait on this laptop.</source>
        <translation>Teamregistrets server %1 nekade inloggningen för %2 (%3). Kontrollera lösenordet i ~/.pgpass eller klientcertifikatet med den som sköter servern. Händelserna väntar på den här datorn.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 could not be reached safely (%2). Its certificate must be one this laptop trusts (sslrootcert= in the address, or ~/.postgresql/root.crt). The events wait on this laptop.</source>
        <translation>Teamregistrets server %1 kunde inte nås säkert (%2). Dess certifikat måste vara ett som den här datorn litar på (sslrootcert= i adressen eller ~/.postgresql/root.crt). Händelserna väntar på den här datorn.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 holds no team register that %2 may use (%3). Its keeper sets it up with team-register.sql. The events wait on this laptop.</source>
        <translation>Teamregistrets server %1 har inget teamregister som %2 får använda (%3). Den som sköter servern skapar det med team-register.sql. Händelserna väntar på den här datorn.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 cannot be reached (%2). The events wait on this laptop and go at the next sync; nothing is lost.</source>
        <translation>Teamregistrets server %1 går inte att nå (%2). Händelserna väntar på den här datorn och skickas vid nästa synkronisering; inget går förlorat.</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt6sql6-psql): the team register cannot be reached. The events wait on this laptop.</source>
        <translation>Qt:s PostgreSQL-drivrutin är inte installerad (paketet libqt6sql6-psql): teamregistret går inte att nå. Händelserna väntar på den här datorn.</translation>
    </message>
    <message>
        <source>its table meta holds no schema or id</source>
        <translation>dess tabell meta har inget schema eller id</translation>
    </message>
    <message>
        <source>The team register on %1 was set up by a newer version of Talvimo (its schema %2; this version knows %3). Nothing was sent or fetched: update Talvimo on this laptop. The events wait here.</source>
        <translation>Teamregistret på %1 skapades av en nyare version av Talvimo (dess schema %2; den här versionen känner %3). Inget skickades eller hämtades: uppdatera Talvimo på den här datorn. Händelserna väntar här.</translation>
    </message>
</context>
<context>
    <name>TeamSync</name>
    <message>
        <source>The talvimo tool, which sends and fetches the team register&apos;s events, is not installed beside this program.</source>
        <translation>Verktyget talvimo, som skickar och hämtar teamregistrets händelser, är inte installerat bredvid det här programmet.</translation>
    </message>
    <message>
        <source>The sync with the team register stopped.</source>
        <translation>Synkroniseringen med teamregistret avbröts.</translation>
    </message>
    <message>
        <source>The talvimo tool could not be started: %1</source>
        <translation>Verktyget talvimo kunde inte startas: %1</translation>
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
        <translation>Profilen sparades inte</translation>
    </message>
    <message>
        <source>Profile Not Loaded</source>
        <translation>Profilen lästes inte in</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>More commands. F10 or Alt+T opens them.</source>
        <translation>Fler kommandon. F10 eller Alt+T öppnar dem.</translation>
    </message>
    <message>
        <source>Tools ▾</source>
        <translation>Verktyg ▾</translation>
    </message>
    <message>
        <source>More commands (F10)</source>
        <translation>Fler kommandon (F10)</translation>
    </message>
    <message>
        <source>Units…</source>
        <translation>Enheter…</translation>
    </message>
    <message>
        <source>Diagnose Port…</source>
        <translation>Diagnostisera port…</translation>
    </message>
    <message>
        <source>Open Traces Folder</source>
        <translation>Öppna spårningsmappen</translation>
    </message>
    <message>
        <source>About Talvimo Configurator</source>
        <translation>Om Talvimo Configurator</translation>
    </message>
    <message>
        <source>Team Register…</source>
        <translation>Teamregister…</translation>
    </message>
    <message>
        <source>Program Many Units…</source>
        <translation>Programmera många enheter…</translation>
    </message>
</context>
<context>
    <name>TraceFolder</name>
    <message>
        <source>Traces the folder no longer keeps could not be removed: %1.</source>
        <translation>Spårningar som mappen inte längre behåller kunde inte tas bort: %1.</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Transfer progress</source>
        <translation>Överföringens förlopp</translation>
    </message>
    <message>
        <source>Writing %p %</source>
        <translation>Skriver %p %</translation>
    </message>
    <message>
        <source>Reading %p %</source>
        <translation>Läser %p %</translation>
    </message>
</context>
<context>
    <name>TransferRecorder</name>
    <message>
        <source>the system names no %1 folder for this user, and %2 is not set</source>
        <translation>systemet anger ingen %1-mapp för den här användaren, och %2 är inte satt</translation>
    </message>
    <message>
        <source>its profile %1 was not written: %2</source>
        <translation>dess profil %1 skrevs inte: %2</translation>
    </message>
    <message>
        <source>there is no data folder (%1).</source>
        <translation>det finns ingen datamapp (%1).</translation>
    </message>
    <message>
        <source>The backup was not saved: %1</source>
        <translation>Säkerhetskopian sparades inte: %1</translation>
    </message>
    <message>
        <source>The backup&apos;s image was saved, but %1</source>
        <translation>Säkerhetskopians avbild sparades, men %1</translation>
    </message>
    <message>
        <source>The journal was not written: %1</source>
        <translation>Loggen skrevs inte: %1</translation>
    </message>
    <message>
        <source>There is no backups folder.</source>
        <translation>Det finns ingen mapp för säkerhetskopior.</translation>
    </message>
    <message>
        <source>The backups folder %1 cannot be used: %2</source>
        <translation>Mappen för säkerhetskopior %1 kan inte användas: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Mappen %1 kan inte användas: %2</translation>
    </message>
    <message>
        <source>Backups the folder no longer keeps could not be removed: %1.</source>
        <translation>Säkerhetskopior som mappen inte längre behåller kunde inte tas bort: %1.</translation>
    </message>
</context>
<context>
    <name>UnitText</name>
    <message>
        <source>Com Is Error</source>
        <translation>Portfel</translation>
    </message>
    <message>
        <source>Com Is Close</source>
        <translation>Porten stängd</translation>
    </message>
    <message>
        <source>Connecting device....</source>
        <translation>Ansluter enheten....</translation>
    </message>
    <message>
        <source>UpLoading....</source>
        <translation>Läser....</translation>
    </message>
    <message>
        <source>DownLoad Success</source>
        <translation>Skrivningen lyckades</translation>
    </message>
    <message>
        <source>UpLoad Success</source>
        <translation>Läsningen lyckades</translation>
    </message>
    <message>
        <source>Command Over Time</source>
        <translation>Kommandot tog för lång tid</translation>
    </message>
    <message>
        <source>success</source>
        <translation>lyckades</translation>
    </message>
    <message>
        <source>port error</source>
        <translation>portfel</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stoppad</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>inget svar</translation>
    </message>
    <message>
        <source>verify failed</source>
        <translation>verifieringen misslyckades</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Load into Window</source>
        <translation>Läs in i fönstret</translation>
    </message>
    <message>
        <source>Compare with Window</source>
        <translation>Jämför med fönstret</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Search any setting, or a telephone number</source>
        <translation>Sök i alla inställningar, eller ett telefonnummer</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM-nummer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Senaste överföring</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Half-written</source>
        <translation>Halvskriven</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Överföring</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Gammalt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>The register cannot be opened: %1</source>
        <translation>Registret kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>, half-written</source>
        <translation>, halvskriven</translation>
    </message>
    <message>
        <source>, batch: %1</source>
        <translation>, serie: %1</translation>
    </message>
    <message>
        <source>, by %1</source>
        <translation>, av %1</translation>
    </message>
    <message>
        <source>the first settings known</source>
        <translation>de första kända inställningarna</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation>Inte inläst</translation>
    </message>
    <message>
        <source>The unit&apos;s settings were not loaded: %1</source>
        <translation>Enhetens inställningar lästes inte in: %1</translation>
    </message>
    <message>
        <source>The unit</source>
        <translation>Enheten</translation>
    </message>
    <message>
        <source>Erase This Unit&apos;s Records…</source>
        <translation>Radera enhetens uppgifter…</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>Inte raderat</translation>
    </message>
    <message>
        <source>Erase This Unit&apos;s Records</source>
        <translation>Radera enhetens uppgifter</translation>
    </message>
    <message>
        <source>Erase every record of unit %1?

Its backups, the serial traces that hold its number and its rows in the register are removed; its journal lines keep only the time, direction and outcome. Profiles saved elsewhere stay. This cannot be undone.</source>
        <translation>Radera alla uppgifter om enhet %1?

Dess säkerhetskopior, de spårningar av seriella linjen som innehåller dess nummer och dess rader i enhetsregistret tas bort; av dess loggrader finns bara tid, riktning och utfall kvar. Profiler som sparats på annat håll finns kvar. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Unit&apos;s Records Erased</source>
        <translation>Enhetens uppgifter raderade</translation>
    </message>
    <message>
        <source>The talvimo tool could not be started: %1</source>
        <translation>Verktyget talvimo kunde inte startas: %1</translation>
    </message>
    <message>
        <source>The search on the team server stopped.</source>
        <translation>Sökningen på teamregistrets server avbröts.</translation>
    </message>
    <message>
        <source>Searched on the team server: every installer&apos;s transfers.</source>
        <translation>Sökt på teamregistrets server: alla installatörers överföringar.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register, as of the last sync at %1.</source>
        <translation>Sökt i den här datorns register, med läget från den senaste synkroniseringen %1.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register only: it has not synced with the team server yet.</source>
        <translation>Sökt bara i den här datorns register: den har inte synkroniserat med teamregistret än.</translation>
    </message>
    <message>
        <source>Searching the team server…</source>
        <translation>Söker på teamregistrets server…</translation>
    </message>
    <message>
        <source>The team server could not be searched (the reason shows when the mouse rests here).</source>
        <translation>Det gick inte att söka på teamregistrets server (orsaken visas när musen vilar här).</translation>
    </message>
    <message>
        <source>This unit&apos;s transfers reach this laptop&apos;s register with the next sync.</source>
        <translation>Den här enhetens överföringar når den här datorns register vid nästa synkronisering.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s history on the team server…</source>
        <translation>Läser enhetens historik på teamregistrets server…</translation>
    </message>
    <message>
        <source>This unit&apos;s settings and records reach this laptop&apos;s register with the next sync.</source>
        <translation>Den här enhetens inställningar och poster når den här datorns register vid nästa synkronisering.</translation>
    </message>
</context>
<context>
    <name>WindowRecords</name>
    <message>
        <source>Verify Unit</source>
        <translation>Verifiera enheten</translation>
    </message>
    <message>
        <source>The unit</source>
        <translation>Enheten</translation>
    </message>
    <message>
        <source>Compare with Profile</source>
        <translation>Jämför med profil</translation>
    </message>
    <message>
        <source>Settings file(*.sf)</source>
        <translation>Inställningsfil(*.sf)</translation>
    </message>
    <message>
        <source>Settings image(*.bin)</source>
        <translation>Inställningsavbild(*.bin)</translation>
    </message>
    <message>
        <source>All files(*)</source>
        <translation>Alla filer(*)</translation>
    </message>
    <message>
        <source>Compare with Profile…</source>
        <translation>Jämför med profil…</translation>
    </message>
    <message>
        <source>Recent Profiles</source>
        <translation>Senaste profiler</translation>
    </message>
    <message>
        <source>Back up the unit before writing</source>
        <translation>Säkerhetskopiera enheten före skrivning</translation>
    </message>
    <message>
        <source>Save Settings first reads the unit into a backup, and writes only once it is kept.</source>
        <translation>Skriv enheten läser först enheten till en säkerhetskopia och skriver först när den är sparad.</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Öppna mappen för säkerhetskopior</translation>
    </message>
    <message>
        <source>A transfer is under way. Wait until it ends, or press Stop first.</source>
        <translation>En överföring pågår. Vänta tills den är klar, eller tryck på Stopp först.</translation>
    </message>
    <message>
        <source>The file cannot be compared.</source>
        <translation>Filen kan inte jämföras.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Filen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(inga)</translation>
    </message>
    <message>
        <source>Clear Recent Profiles</source>
        <translation>Töm senaste profiler</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>Profilen %1 finns inte längre.</translation>
    </message>
    <message>
        <source>There is no backups folder, and none can be made.</source>
        <translation>Det finns ingen mapp för säkerhetskopior, och ingen kan skapas.</translation>
    </message>
    <message>
        <source>The backups folder %1 could not be opened.</source>
        <translation>Mappen för säkerhetskopior %1 kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The unit&apos;s settings could not be backed up, so nothing was written to the unit.</source>
        <translation>Enhetens inställningar kunde inte säkerhetskopieras, så inget skrevs till enheten.</translation>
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
        <translation>Tips: 1. SMS-text högst 63 tecken. När händelsen utlöses skickas SMS till alla SMS-larmnummer och larmnumren rings upp ett i taget 3 gånger om ingen</translation>
    </message>
    <message>
        <source>answer the  calling. if any Alarm Dial Number answered it, the unit will create two way voice communication and not call the others  any more.</source>
        <translation>svarar. Om något larmnummer svarar öppnar enheten ett tvåvägssamtal och ringer inte de andra längre.</translation>
    </message>
    <message>
        <source>2. The Self-Checking Report SMS and External power status condition  SMS will only send to the SMS Alert No.1,  will not dial any numbers.</source>
        <translation>2. Självtestrapportens SMS och SMS om extern strömstatus skickas bara till SMS-larmnummer 1; inga nummer rings upp.</translation>
    </message>
    <message>
        <source>Wireless Siren(Optional Function) : Please ensure your product can support this function  before you setup it.</source>
        <translation>Trådlös siren (tillval): kontrollera att din produkt stöder funktionen innan du ställer in den.</translation>
    </message>
    <message>
        <source>Attention: Please switch on the unit after you press&quot;Save Settings&quot; button!</source>
        <translation>Obs! Slå på enheten efter att du tryckt på &quot;Skriv enheten&quot;!</translation>
    </message>
    <message>
        <source>COM Settings</source>
        <translation>COM-inställningar</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-port</translation>
    </message>
    <message>
        <source>Com port</source>
        <translation>COM-port</translation>
    </message>
    <message>
        <source>The serial port the unit is connected to: com1 to com5, or a device such as /dev/ttyUSB0.</source>
        <translation>Den seriella port enheten är ansluten till: com1 till com5, eller en enhet som /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Skriv enheten</translation>
    </message>
    <message>
        <source>Writes the settings in this window into the unit. Switch the unit on after pressing it.</source>
        <translation>Skriver inställningarna i fönstret till enheten. Slå på enheten efter att du tryckt.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Spara profil</translation>
    </message>
    <message>
        <source>Saves the settings in this window to a profile file.</source>
        <translation>Sparar inställningarna i fönstret till en profilfil.</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Läs in profil</translation>
    </message>
    <message>
        <source>Loads a profile file into this window.</source>
        <translation>Läser in en profilfil i fönstret.</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Läs enheten</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings into this window.</source>
        <translation>Läser enhetens inställningar till fönstret.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops the transfer and closes the port.</source>
        <translation>Stoppar överföringen och stänger porten.</translation>
    </message>
    <message>
        <source>Telephone Number Settings</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-nr</translation>
    </message>
    <message>
        <source>Familiarity No. 1</source>
        <translation>Familjenr 1</translation>
    </message>
    <message>
        <source>Familiarity No. 2</source>
        <translation>Familjenr 2</translation>
    </message>
    <message>
        <source>Familiarity No. 3</source>
        <translation>Familjenr 3</translation>
    </message>
    <message>
        <source>SMS Alert No.1</source>
        <translation>SMS-larm nr 1</translation>
    </message>
    <message>
        <source>SMS Alert No.2</source>
        <translation>SMS-larm nr 2</translation>
    </message>
    <message>
        <source>SMS Alert No.3</source>
        <translation>SMS-larm nr 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.1</source>
        <translation>Larmsamtal 1</translation>
    </message>
    <message>
        <source>Alarm Dial No.2</source>
        <translation>Larmsamtal 2</translation>
    </message>
    <message>
        <source>Alarm Dial No.3</source>
        <translation>Larmsamtal 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.4</source>
        <translation>Larmsamtal 4</translation>
    </message>
    <message>
        <source>Alarm Dial No.5</source>
        <translation>Larmsamtal 5</translation>
    </message>
    <message>
        <source>Tips: Please add the country code if can not receive SMS.</source>
        <translation>Tips: lägg till landsnumret om SMS inte kommer fram.</translation>
    </message>
    <message>
        <source>Unit&apos;s SIM card number</source>
        <translation>Enhetens SIM-kortsnummer</translation>
    </message>
    <message>
        <source>Telephone number, up to 20 digits; add the country code if SMS does not arrive.</source>
        <translation>Telefonnummer, högst 20 siffror; lägg till landsnumret om SMS inte kommer fram.</translation>
    </message>
    <message>
        <source>Familiarity number 1</source>
        <translation>Familjenummer 1</translation>
    </message>
    <message>
        <source>Familiarity number 2</source>
        <translation>Familjenummer 2</translation>
    </message>
    <message>
        <source>Familiarity number 3</source>
        <translation>Familjenummer 3</translation>
    </message>
    <message>
        <source>SMS alert number 1</source>
        <translation>SMS-larmnummer 1</translation>
    </message>
    <message>
        <source>Telephone number, up to 20 digits; add the country code if SMS does not arrive. Self-checking and power reports go to number 1 only.</source>
        <translation>Telefonnummer, högst 20 siffror; lägg till landsnumret om SMS inte kommer fram. Självtest- och strömrapporter går bara till nummer 1.</translation>
    </message>
    <message>
        <source>SMS alert number 2</source>
        <translation>SMS-larmnummer 2</translation>
    </message>
    <message>
        <source>SMS alert number 3</source>
        <translation>SMS-larmnummer 3</translation>
    </message>
    <message>
        <source>Alarm dial number 1</source>
        <translation>Larmsamtalsnummer 1</translation>
    </message>
    <message>
        <source>Alarm dial number 2</source>
        <translation>Larmsamtalsnummer 2</translation>
    </message>
    <message>
        <source>Alarm dial number 3</source>
        <translation>Larmsamtalsnummer 3</translation>
    </message>
    <message>
        <source>Alarm dial number 4</source>
        <translation>Larmsamtalsnummer 4</translation>
    </message>
    <message>
        <source>Alarm dial number 5</source>
        <translation>Larmsamtalsnummer 5</translation>
    </message>
    <message>
        <source>Watchdog Zone SMS Alert Message Contents: For monitoring activites of Daily Living. when the  detector in this  zone hasn&apos;t activated  will  alarm. </source>
        <translation>SMS-larmtext för övervakningszoner: för att följa dagliga aktiviteter. Larmar när detektorn i zonen inte har utlösts.</translation>
    </message>
    <message>
        <source>1st Watchdog Zone</source>
        <translation>Övervakningszon 1</translation>
    </message>
    <message>
        <source>2nd Watchdog Zone</source>
        <translation>Övervakningszon 2</translation>
    </message>
    <message>
        <source>3rd Watchdog Zone</source>
        <translation>Övervakningszon 3</translation>
    </message>
    <message>
        <source>4th Watchdog Zone</source>
        <translation>Övervakningszon 4</translation>
    </message>
    <message>
        <source>SMS text for the 1st watchdog zone</source>
        <translation>SMS-text för övervakningszon 1</translation>
    </message>
    <message>
        <source>Up to 63 characters.</source>
        <translation>Högst 63 tecken.</translation>
    </message>
    <message>
        <source>SMS text for the 2nd watchdog zone</source>
        <translation>SMS-text för övervakningszon 2</translation>
    </message>
    <message>
        <source>SMS text for the 3rd watchdog zone</source>
        <translation>SMS-text för övervakningszon 3</translation>
    </message>
    <message>
        <source>SMS text for the 4th watchdog zone</source>
        <translation>SMS-text för övervakningszon 4</translation>
    </message>
    <message>
        <source>24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas leakage, water leakage, smoke&amp;&amp; fire events.</source>
        <translation>SMS-larmtext för 24h-zoner: för att övervaka boendemiljön, t.ex. gasläckage, vattenläckage, rök &amp;&amp; brand.</translation>
    </message>
    <message>
        <source>1st 24Hrs Zone</source>
        <translation>24h-zon 1</translation>
    </message>
    <message>
        <source>2nd 24Hrs Zone</source>
        <translation>24h-zon 2</translation>
    </message>
    <message>
        <source>3rd 24Hrs Zone</source>
        <translation>24h-zon 3</translation>
    </message>
    <message>
        <source>SMS text for the 1st 24-hour zone</source>
        <translation>SMS-text för 24-timmarszon 1</translation>
    </message>
    <message>
        <source>SMS text for the 2nd 24-hour zone</source>
        <translation>SMS-text för 24-timmarszon 2</translation>
    </message>
    <message>
        <source>SMS text for the 3rd 24-hour zone</source>
        <translation>SMS-text för 24-timmarszon 3</translation>
    </message>
    <message>
        <source>Panic Button SMS Alert Message Contents: For portable panic buttons to ask for help in emergency condtions.</source>
        <translation>SMS-larmtext för larmknappar: bärbara larmknappar för att be om hjälp i nödsituationer.</translation>
    </message>
    <message>
        <source>1st Panic Button</source>
        <translation>Larmknapp 1</translation>
    </message>
    <message>
        <source>2nd Panic Button</source>
        <translation>Larmknapp 2</translation>
    </message>
    <message>
        <source>3rd Panic Button</source>
        <translation>Larmknapp 3</translation>
    </message>
    <message>
        <source>SMS text for the 1st panic button</source>
        <translation>SMS-text för larmknapp 1</translation>
    </message>
    <message>
        <source>SMS text for the 2nd panic button</source>
        <translation>SMS-text för larmknapp 2</translation>
    </message>
    <message>
        <source>SMS text for the 3rd panic button</source>
        <translation>SMS-text för larmknapp 3</translation>
    </message>
    <message>
        <source>Extenal Power Status SMS Alert Message Contents</source>
        <translation>SMS-larmtext för extern strömstatus</translation>
    </message>
    <message>
        <source>When AC power Goes off more than 30minutes</source>
        <translation>När nätströmmen är borta över 30 minuter</translation>
    </message>
    <message>
        <source>When AC Power goes on(Goes off more than 30minutes then goes on)</source>
        <translation>När nätströmmen kommer tillbaka (efter över 30 minuter)</translation>
    </message>
    <message>
        <source>Backup Battery Low Voltage Alert</source>
        <translation>Låg spänning i reservbatteriet</translation>
    </message>
    <message>
        <source>SMS text when AC power goes off for 30 minutes</source>
        <translation>SMS-text när nätströmmen är borta i 30 minuter</translation>
    </message>
    <message>
        <source>SMS text when AC power comes back on</source>
        <translation>SMS-text när nätströmmen kommer tillbaka</translation>
    </message>
    <message>
        <source>SMS text when the backup battery is low</source>
        <translation>SMS-text när reservbatteriet är svagt</translation>
    </message>
    <message>
        <source>Big Red SOS Button &amp;&amp; Self-Checking Report SMS Alert Message Contents</source>
        <translation>SMS-larmtext för stora röda SOS-knappen &amp;&amp; självtestrapporten</translation>
    </message>
    <message>
        <source>Big Red SOS Button</source>
        <translation>Stora SOS-knappen</translation>
    </message>
    <message>
        <source>Self-Checking Report</source>
        <translation>Självtestrapport</translation>
    </message>
    <message>
        <source>SMS text for the big red SOS button</source>
        <translation>SMS-text för stora röda SOS-knappen</translation>
    </message>
    <message>
        <source>SMS text for the self-checking report</source>
        <translation>SMS-text för självtestrapporten</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap</source>
        <translation>Självtestintervall</translation>
    </message>
    <message>
        <source>Hours(0-240Hours)</source>
        <translation>Timmar (0-240 timmar)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>(4 digits)</source>
        <translation>(4 siffror)</translation>
    </message>
    <message>
        <source>Medicine Alert Timers:</source>
        <translation>Medicinpåminnelser:</translation>
    </message>
    <message>
        <source>Hour Minute</source>
        <translation>Tim  Minut</translation>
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
        <translation>Tider för övervakningszoner:</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttid</translation>
    </message>
    <message>
        <source>Hour   Minute</source>
        <translation>Tim   Minut</translation>
    </message>
    <message>
        <source>1st  Watchdog ZoneTime</source>
        <translation>Övervakningszon 1</translation>
    </message>
    <message>
        <source>2nd Watchdog Zone Time</source>
        <translation>Övervakningszon 2</translation>
    </message>
    <message>
        <source>3rd Watchdog Zone Time</source>
        <translation>Övervakningszon 3</translation>
    </message>
    <message>
        <source>4th Watchdog Zone Time</source>
        <translation>Övervakningszon 4</translation>
    </message>
    <message>
        <source>The unit&apos;s password, 4 digits.</source>
        <translation>Enhetens lösenord, 4 siffror.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start hour</source>
        <translation>Övervakningszon 1, starttimme</translation>
    </message>
    <message>
        <source>Hour, 0 to 24.</source>
        <translation>Timme, 0 till 24.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start minute</source>
        <translation>Övervakningszon 1, startminut</translation>
    </message>
    <message>
        <source>Minute, 0 to 59.</source>
        <translation>Minut, 0 till 59.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end hour</source>
        <translation>Övervakningszon 1, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end minute</source>
        <translation>Övervakningszon 1, slutminut</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start hour</source>
        <translation>Övervakningszon 2, starttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start minute</source>
        <translation>Övervakningszon 2, startminut</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end hour</source>
        <translation>Övervakningszon 2, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end minute</source>
        <translation>Övervakningszon 2, slutminut</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start hour</source>
        <translation>Övervakningszon 3, starttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start minute</source>
        <translation>Övervakningszon 3, startminut</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end hour</source>
        <translation>Övervakningszon 3, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end minute</source>
        <translation>Övervakningszon 3, slutminut</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start hour</source>
        <translation>Övervakningszon 4, starttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start minute</source>
        <translation>Övervakningszon 4, startminut</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end hour</source>
        <translation>Övervakningszon 4, sluttimme</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end minute</source>
        <translation>Övervakningszon 4, slutminut</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, hour</source>
        <translation>Medicinpåminnelse 1, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, minute</source>
        <translation>Medicinpåminnelse 1, minut</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, hour</source>
        <translation>Medicinpåminnelse 2, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, minute</source>
        <translation>Medicinpåminnelse 2, minut</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, hour</source>
        <translation>Medicinpåminnelse 3, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, minute</source>
        <translation>Medicinpåminnelse 3, minut</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, hour</source>
        <translation>Medicinpåminnelse 4, timme</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, minute</source>
        <translation>Medicinpåminnelse 4, minut</translation>
    </message>
    <message>
        <source>Self-checking time gap, hours</source>
        <translation>Självtestintervall, timmar</translation>
    </message>
    <message>
        <source>Hours between two self-checking reports, 0 to 240.</source>
        <translation>Timmar mellan två självtestrapporter, 0 till 240.</translation>
    </message>
    <message>
        <source>Siren on any watchdog zone</source>
        <translation>Siren vid valfri övervakningszon</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any watchdog zone alarms. Optional: make sure the unit supports it.</source>
        <translation>Ljuder den trådlösa blixtsirenen i 4 minuter när någon övervakningszon larmar. Tillval: kontrollera att enheten stöder det.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone activated.</source>
        <translation>   Markera för att den trådlösa blixtsirenen ska ljuda i 4 minuter när någon övervakningszon utlöses.</translation>
    </message>
    <message>
        <source>Siren on any 24-hour zone</source>
        <translation>Siren vid valfri 24-timmarszon</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any 24-hour zone alarms. Optional: make sure the unit supports it.</source>
        <translation>Ljuder den trådlösa blixtsirenen i 4 minuter när någon 24-timmarszon larmar. Tillval: kontrollera att enheten stöder det.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone activated.</source>
        <translation>   Markera för att den trådlösa blixtsirenen ska ljuda i 4 minuter när någon 24h-zon utlöses.</translation>
    </message>
    <message>
        <source>Siren on any panic button</source>
        <translation>Siren vid valfri larmknapp</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any panic button alarms, not the big red SOS button. Optional: make sure the unit supports it.</source>
        <translation>Ljuder den trådlösa blixtsirenen i 4 minuter när någon larmknapp larmar, inte den stora röda SOS-knappen. Tillval: kontrollera att enheten stöder det.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button activated.(Excludes the Big Red SOS Button on the panel.)</source>
        <translation>   Markera för att den trådlösa blixtsirenen ska ljuda i 4 minuter när någon larmknapp utlöses. (Gäller inte stora röda SOS-knappen på panelen.)</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusfält</translation>
    </message>
    <message>
        <source>Serial port status</source>
        <translation>Seriell portstatus</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>accessible name</comment>
        <translation>Skriv inställningarna till enheten</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <comment>accessible name</comment>
        <translation>Spara profil</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <comment>accessible name</comment>
        <translation>Läs in profil</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <comment>accessible name</comment>
        <translation>Läs enhetens inställningar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>accessible name</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas leakage, water leakage, smoke&amp; fire events.</source>
        <translation>SMS-larmtext för 24h-zoner: för att övervaka boendemiljön, t.ex. gasläckage, vattenläckage, rök &amp; brand.</translation>
    </message>
    <message>
        <source>Big Red SOS Button &amp; Self-Checking Report SMS Alert Message Contents</source>
        <translation>SMS-larmtext för stora röda SOS-knappen &amp; självtestrapporten</translation>
    </message>
    <message>
        <source>Password (4 digits)</source>
        <translation>Lösenord (4 siffror)</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap, Hours(0-240Hours)</source>
        <translation>Självtestintervall, timmar (0-240 timmar)</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone activated.</source>
        <translation>Markera för att den trådlösa blixtsirenen ska ljuda i 4 minuter när någon övervakningszon utlöses.</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone activated.</source>
        <translation>Markera för att den trådlösa blixtsirenen ska ljuda i 4 minuter när någon 24h-zon utlöses.</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button activated.(Excludes the Big Red SOS Button on the panel.)</source>
        <translation>Markera för att den trådlösa blixtsirenen ska ljuda i 4 minuter när någon larmknapp utlöses. (Gäller inte stora röda SOS-knappen på panelen.)</translation>
    </message>
</context>
</TS>
