<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Talvimo Configurator</source>
        <translation>Tietoja: Talvimo Configurator</translation>
    </message>
    <message>
        <source>Journal: there is no data folder: %1.</source>
        <translation>Loki: datakansiota ei ole: %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Talvimo Configurator&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Writes the settings of a Talvimo GSM alarm unit over a serial line, reads them back and keeps them as profiles.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Talvimo Configurator&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Kirjoittaa Talvimo-GSM-hälytinlaitteen asetukset sarjaliitännän kautta, lukee ne takaisin ja tallentaa ne profiileiksi.&lt;/p&gt;&lt;p&gt;Käännetty Qt %2:lla, käytössä Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>the template</source>
        <translation>pohja</translation>
    </message>
    <message>
        <source>the template %1</source>
        <translation>pohja %1</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ei kelpaa: %2</translation>
    </message>
    <message>
        <source>The %1 %2 cannot be read: %3.</source>
        <translation>Tiedostoa %2 (%1) ei voi lukea: %3.</translation>
    </message>
    <message>
        <source>unit table</source>
        <translation>laitetaulukko</translation>
    </message>
    <message>
        <source>The table is UTF-16 text (a spreadsheet&apos;s &quot;Unicode text&quot;); save it as CSV (UTF-8) instead.</source>
        <translation>Taulukko on UTF-16-tekstiä (taulukkolaskennan &quot;Unicode-teksti&quot;); tallenna se sen sijaan CSV-muodossa (UTF-8).</translation>
    </message>
    <message>
        <source>The table holds NUL bytes, which no CSV text does (is it UTF-16 text, or no table at all?).</source>
        <translation>Taulukossa on NUL-tavuja, joita CSV-tekstissä ei ole (onko se UTF-16-tekstiä, vai ei taulukko lainkaan?).</translation>
    </message>
    <message>
        <source>not valid UTF-8, though the file starts with the UTF-8 byte order mark</source>
        <translation>ei kelvollista UTF-8:aa, vaikka tiedosto alkaa UTF-8:n tavujärjestysmerkillä</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>tiedostoa ei ole</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>se on suurempi kuin %1 KiB</translation>
    </message>
    <message>
        <source>template</source>
        <translation>pohja</translation>
    </message>
    <message>
        <source>template, key &quot;%1&quot;</source>
        <translation>pohja, avain &quot;%1&quot;</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rivi %1</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;</source>
        <translation>sarake &quot;%1&quot;</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ja %1 muuta</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 luetaan muodossa %2</translation>
    </message>
    <message>
        <source>a line break, which no setting can hold</source>
        <translation>rivinvaihto, jota mikään asetus ei voi pitää</translation>
    </message>
    <message>
        <source>%1: longer than %2 characters, which no setting keeps</source>
        <translation>%1: yli %2 merkkiä, mitä mikään asetus ei säilytä</translation>
    </message>
    <message>
        <source>the SIM number %1 again, as in row %2: each unit needs its own</source>
        <translation>SIM-numero %1 uudelleen, kuten rivillä %2: jokainen laite tarvitsee omansa</translation>
    </message>
    <message>
        <source>keeps the template&apos;s SIM number %1, the same as row %2&apos;s: each unit needs its own</source>
        <translation>pitää pohjan SIM-numeron %1, saman kuin rivillä %2: jokainen laite tarvitsee omansa</translation>
    </message>
    <message>
        <source>unknown column: neither a profile key (%1) nor &quot;label&quot;</source>
        <translation>tuntematon sarake: ei profiiliavain (%1) eikä &quot;label&quot;</translation>
    </message>
    <message>
        <source>the port is no column: a batch writes every unit through the one port it is given</source>
        <translation>portti ei ole sarake: sarja-ajo kirjoittaa jokaisen laitteen sille annetun yhden portin kautta</translation>
    </message>
    <message>
        <source>the same as column %1 (&quot;%2&quot;): each column can appear only once</source>
        <translation>sama kuin sarake %1 (&quot;%2&quot;): kukin sarake voi esiintyä vain kerran</translation>
    </message>
    <message>
        <source>%1 cells, but the header row has %2: is there a separator in a cell that is not quoted?</source>
        <translation>%1 solua, mutta otsikkorivillä on %2: onko jossakin lainausmerkittömässä solussa erotin?</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name in the header row</source>
        <translation>arvo sarakkeessa %1, jolla ei ole nimeä otsikkorivillä</translation>
    </message>
    <message>
        <source>row %1, column &quot;%2&quot;: &quot;%3&quot;</source>
        <translation>rivi %1, sarake &quot;%2&quot;: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The table is not UTF-8 and was read as Windows-1252, as older spreadsheets write CSV. Check that these cells read as meant: </source>
        <translation>Taulukko ei ole UTF-8:aa, ja se luettiin Windows-1252-muodossa, kuten vanhemmat taulukkolaskentaohjelmat kirjoittavat CSV:tä. Tarkista, että nämä solut luetaan tarkoitetusti: </translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (ja %1 muuta)</translation>
    </message>
    <message>
        <source>The table is empty: it has no header row.</source>
        <translation>Taulukko on tyhjä: siinä ei ole otsikkoriviä.</translation>
    </message>
    <message>
        <source>The table holds no units: there is no row below its header.</source>
        <translation>Taulukossa ei ole laitteita: otsikkorivin alla ei ole rivejä.</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <source>Writing</source>
        <translation>Kirjoitetaan</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Reading first</source>
        <translation>Luetaan ensin</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Luetaan</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Selaa…</translation>
    </message>
    <message>
        <source>Read each unit back after writing it (verify)</source>
        <translation>Lue kukin laite takaisin kirjoituksen jälkeen (tarkistus)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Save Summary…</source>
        <translation>Tallenna yhteenveto…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Program Many Units</source>
        <translation>Ohjelmoi monta laitetta</translation>
    </message>
    <message>
        <source>The settings the window holds</source>
        <translation>Ikkunan asetukset</translation>
    </message>
    <message>
        <source>Template profile</source>
        <translation>Mallin profiili</translation>
    </message>
    <message>
        <source>Choose the template profile</source>
        <translation>Valitse mallin profiili</translation>
    </message>
    <message>
        <source>A CSV table: a header row of profile keys, a row per unit</source>
        <translation>CSV-taulukko: otsikkorivi profiilin avaimista, rivi kutakin laitetta kohden</translation>
    </message>
    <message>
        <source>Unit table</source>
        <translation>Laitetaulukko</translation>
    </message>
    <message>
        <source>Choose the unit table</source>
        <translation>Valitse laitetaulukko</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Portit</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Ongelmat</translation>
    </message>
    <message>
        <source>Units of the batch</source>
        <translation>Sarja-ajon laitteet</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nimiö</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Vaihe</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Malli:</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>&amp;Laitteet:</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Portit:</translation>
    </message>
    <message>
        <source>Template Profile</source>
        <translation>Mallin profiili</translation>
    </message>
    <message>
        <source>Profiles (*.sf);;All files (*)</source>
        <translation>Profiilit (*.sf);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Unit Table</source>
        <translation>Laitetaulukko</translation>
    </message>
    <message>
        <source>Tables (*.csv *.txt);;All files (*)</source>
        <translation>Taulukot (*.csv *.txt);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>The unit table %1 cannot be used: %2</source>
        <translation>Laitetaulukkoa %1 ei voi käyttää: %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Mitään ei lähetetty.</translation>
    </message>
    <message>
        <source>Tick the ports the units are on.</source>
        <translation>Valitse portit, joissa laitteet ovat.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ei aloitettu</translation>
    </message>
    <message>
        <source>Switch the unit on</source>
        <translation>Kytke laite päälle</translation>
    </message>
    <message>
        <source>The unit holds %1: not written; waiting for the next</source>
        <translation>Laitteessa on %1: ei kirjoitettu; odotetaan seuraavaa</translation>
    </message>
    <message>
        <source>Switch the unit off or unplug it</source>
        <translation>Kytke laite pois tai irrota se</translation>
    </message>
    <message>
        <source>The port %1 stopped (%2): the other ports go on.</source>
        <translation>Portti %1 pysähtyi (%2): muut portit jatkavat.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>valmis</translation>
    </message>
    <message>
        <source>Stop the Batch</source>
        <translation>Pysäytä sarja-ajo</translation>
    </message>
    <message>
        <source>A unit is being written. Stop every port now? A unit cut off while it is written holds part of its new settings and must be written again.</source>
        <translation>Laitetta kirjoitetaan. Pysäytetäänkö kaikki portit nyt? Kesken kirjoituksen katkaistussa laitteessa on osa uusista asetuksista, ja se on kirjoitettava uudelleen.</translation>
    </message>
    <message>
        <source>Save Summary</source>
        <translation>Tallenna yhteenveto</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-taulukot (*.csv)</translation>
    </message>
    <message>
        <source>The summary was not saved: %1</source>
        <translation>Yhteenvetoa ei tallennettu: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>row %1</source>
        <translation>rivi %1</translation>
    </message>
    <message>
        <source>--reprogram-changed writes %1 again, with the values the table has now.</source>
        <translation>--reprogram-changed kirjoittaa %1 uudelleen taulukon nykyisillä arvoilla.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sen</translation>
    </message>
    <message>
        <source>these %1</source>
        <translation>nämä %1</translation>
    </message>
    <message>
        <source>Template profile (.sf): what every unit gets.</source>
        <translation>Pohjaprofiili (.sf): mitä jokainen laite saa.</translation>
    </message>
    <message>
        <source>Unit table (CSV, comma, semicolon or tab separated, a spreadsheet&apos;s &quot;sep=&quot; first line included): a header row of profile keys and an optional label column, then one row per unit.</source>
        <translation>Laitetaulukko (CSV, erottimena pilkku, puolipiste tai sarkain, myös taulukkolaskennan &quot;sep=&quot;-ensirivi): otsikkorivi profiiliavaimista ja valinnainen nimiösarake, sitten yksi rivi laitetta kohti.</translation>
    </message>
    <message>
        <source>Read each unit back after writing it; a unit that does not hold what was sent has failed.</source>
        <translation>Lue jokainen laite takaisin kirjoituksen jälkeen; laite, jossa ei ole lähetettyä, on epäonnistunut.</translation>
    </message>
    <message>
        <source>Wait for Enter before polling for the next unit, rather than for the unit just programmed to stop answering.</source>
        <translation>Odota Enteriä ennen seuraavan laitteen kyselyä sen sijaan, että odotettaisiin juuri ohjelmoidun laitteen lakkaavan vastaamasta.</translation>
    </message>
    <message>
        <source>Skip the units the journal records as programmed before with the values they have now: a row is known by its SIM number, else its label, also after the table was edited. A row programmed before with other values is listed and not written again.</source>
        <translation>Ohita laitteet, jotka loki kirjaa aiemmin ohjelmoiduiksi niiden nykyisillä arvoilla: rivi tunnistetaan SIM-numerostaan, muuten nimiöstään, myös taulukon muokkauksen jälkeen. Aiemmin muilla arvoilla ohjelmoitu rivi luetellaan eikä sitä kirjoiteta uudelleen.</translation>
    </message>
    <message>
        <source>With --resume: write the rows programmed before with other values again (their unit must be the one connected when it is called).</source>
        <translation>--resume-valitsimen kanssa: kirjoita uudelleen rivit, jotka on aiemmin ohjelmoitu muilla arvoilla (niiden laitteen on oltava kytkettynä, kun vuoro tulee).</translation>
    </message>
    <message>
        <source>Give a unit up when it has not answered after this many seconds (0, the default: wait for ever).</source>
        <translation>Luovu laitteesta, kun se ei ole vastannut näin monessa sekunnissa (0, oletus: odota loputtomasti).</translation>
    </message>
    <message>
        <source>talvimo batch: --reprogram-changed goes with --resume.</source>
        <translation>talvimo batch: --reprogram-changed käytetään yhdessä --resume-valitsimen kanssa.</translation>
    </message>
    <message>
        <source>talvimo batch needs --template, --units and --port.</source>
        <translation>talvimo batch tarvitsee valitsimet --template, --units ja --port.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Mitään ei lähetetty.</translation>
    </message>
    <message>
        <source>Resuming: %1 of %2 units were programmed before.</source>
        <translation>Jatketaan: %1/%2 laitetta on ohjelmoitu aiemmin.</translation>
    </message>
    <message>
        <source>The journal records %1 of these %2 units as programmed before; --resume skips them.</source>
        <translation>Loki kirjaa %1/%2 näistä laitteista aiemmin ohjelmoiduiksi; --resume ohittaa ne.</translation>
    </message>
    <message>
        <source>Unit %1 of %2 (%3): switch the unit on</source>
        <translation>Laite %1/%2 (%3): kytke laite päälle</translation>
    </message>
    <message>
        <source>Reading the unit back to verify it...</source>
        <translation>Luetaan laite takaisin tarkistusta varten...</translation>
    </message>
    <message>
        <source>Unit %1 of %2 (%3): %4</source>
        <translation>Laite %1/%2 (%3): %4</translation>
    </message>
    <message>
        <source>Switch the unit off or unplug it: the next one is polled for once it stops answering.</source>
        <translation>Sammuta laite tai irrota se: seuraavaa kysellään, kun tämä lakkaa vastaamasta.</translation>
    </message>
    <message>
        <source>The port %1 is gone: waiting for it to come back.</source>
        <translation>Portti %1 on poissa: odotetaan sen paluuta.</translation>
    </message>
    <message>
        <source>The port %1 is there but does not open: waiting for it.</source>
        <translation>Portti %1 on olemassa mutta ei aukea: odotetaan.</translation>
    </message>
    <message>
        <source>The port %1 is back.</source>
        <translation>Portti %1 on taas käytettävissä.</translation>
    </message>
    <message>
        <source>Standard input is closed: no Enter can come. The batch stops.</source>
        <translation>Vakiosyöte on suljettu: Enteriä ei voi tulla. Sarja-ajo päättyy.</translation>
    </message>
    <message>
        <source>Connect the next unit and press Enter.</source>
        <translation>Kytke seuraava laite ja paina Enteriä.</translation>
    </message>
    <message>
        <source>Interrupted: the batch stops.</source>
        <translation>Keskeytetty: sarja-ajo päättyy.</translation>
    </message>
    <message>
        <source>%1 of %2 units programmed.</source>
        <translation>%1/%2 laitetta ohjelmoitu.</translation>
    </message>
    <message>
        <source>talvimo: standard output could not be written.</source>
        <translation>talvimo: vakiotulosteeseen ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>--%1 ottaa kokonaisluvun väliltä %2–%3, ei &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Give up when the unit has not answered the connect command after this many seconds (0: wait for ever; default 60).</source>
        <translation>Luovu, kun laite ei ole vastannut yhteyskomentoon näin monessa sekunnissa (0: odota loputtomasti; oletus 60).</translation>
    </message>
    <message>
        <source>talvimo %1 needs --port and a device.</source>
        <translation>talvimo %1 tarvitsee valitsimen --port ja laitteen.</translation>
    </message>
    <message>
        <source>Serial port: com1..com5, or a device path.</source>
        <translation>Sarjaportti: com1..com5 tai laitepolku.</translation>
    </message>
    <message>
        <source>Also write the trace of the serial line to this file, line by line as it goes (every session&apos;s trace is kept in the traces folder anyway). A file that cannot be written is found before the port opens: nothing is sent (exit 8); one that stops taking lines later makes a success exit 8.</source>
        <translation>Kirjoita sarjaliikenteen jäljitys myös tähän tiedostoon rivi kerrallaan (jokaisen istunnon jäljitys säilytetään joka tapauksessa jäljityskansiossa). Tiedosto, johon ei voi kirjoittaa, havaitaan ennen portin avaamista: mitään ei lähetetä (poistumiskoodi 8); jos tiedosto lakkaa ottamasta rivejä myöhemmin, onnistunut ajo päättyy koodilla 8.</translation>
    </message>
    <message>
        <source>Compares the settings of A and B as a unit holds them (a profile as a download would send it) and prints each field that differs, one per line: its label, its profile key, and its value in A -&gt; its value in B. Bytes outside every field are named by address. Exits 0 when A and B hold the same settings, 6 when they differ.</source>
        <translation>Vertaa A:n ja B:n asetuksia sellaisina kuin laite ne pitää (profiilin sellaisena kuin kirjoitus sen lähettäisi) ja tulostaa jokaisen eroavan kentän omalle rivilleen: sen nimen, profiiliavaimen ja arvon A:ssa -&gt; arvon B:ssä. Kenttien ulkopuoliset tavut nimetään osoitteellaan. Poistumiskoodi 0, kun A:lla ja B:llä on samat asetukset, 6 kun ne eroavat.</translation>
    </message>
    <message>
        <source>Both hold exactly the same settings.</source>
        <translation>Molemmissa on täsmälleen samat asetukset.</translation>
    </message>
    <message>
        <source>Checks a serial port: that the device exists (else the serial devices that do), that you may open it (its group, whether you are in it, and how to join), whether another program holds or locks it, whether ModemManager runs, and finally opens it as a transfer would and closes it again (unless another program is using it). Exits 0 when the port opens, 2 when it does not.</source>
        <translation>Tarkistaa sarjaportin: että laite on olemassa (muuten olemassa olevat sarjalaitteet), että sinulla on oikeus avata se (sen ryhmä, kuulutko siihen ja miten liittyä), pitääkö tai lukitseeko jokin muu ohjelma sitä, onko ModemManager käynnissä, ja lopuksi avaa sen kuten siirto avaisi ja sulkee sen taas (ellei toinen ohjelma käytä sitä). Poistumiskoodi 0, kun portti aukeaa, 2 kun ei.</translation>
    </message>
    <message>
        <source>com1..com5, or a device path.</source>
        <translation>com1..com5 tai laitepolku.</translation>
    </message>
    <message>
        <source>talvimo doctor needs one PORT, e.g. talvimo doctor /dev/ttyUSB0.</source>
        <translation>talvimo doctor tarvitsee yhden PORTIN, esim. talvimo doctor /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Writes settings into the unit: the fresh window&apos;s defaults, or a profile&apos;s.
The profile is read before the port opens: a file that cannot be used as a profile sends nothing (exit 8). Values that will not reach the unit as written, or will not work there (a text too long for its slot, characters the unit lacks, a password over 4 characters, a number out of its range, a telephone number or password of more than digits and a leading +, an SMS text over 63 characters), are listed on standard error, one line each; with --strict nothing is sent when there are any (exit 9).</source>
        <translation>Kirjoittaa asetukset laitteeseen: uuden ikkunan oletukset tai profiilin asetukset.
Profiili luetaan ennen portin avaamista: tiedosto, jota ei voi käyttää profiilina, ei lähetä mitään (poistumiskoodi 8). Arvot, jotka eivät päädy laitteeseen kirjoitetun mukaisina tai eivät toimi siinä (kenttäänsä liian pitkä teksti, merkit joita laitteessa ei ole, yli 4-merkkinen salasana, arvoalueensa ylittävä luku, puhelinnumero tai salasana, jossa on muutakin kuin numeroita ja alun +, yli 63-merkkinen SMS-teksti), luetellaan virhetulosteeseen rivi kutakin kohti; --strict-valitsimella mitään ei lähetetä, jos niitä on (poistumiskoodi 9).</translation>
    </message>
    <message>
        <source>Profile file (.sf) to send.</source>
        <translation>Lähetettävä profiilitiedosto (.sf).</translation>
    </message>
    <message>
        <source>Send nothing if any value would not reach the unit as written, or would not work there.</source>
        <translation>Älä lähetä mitään, jos jokin arvo ei päätyisi laitteeseen kirjoitetun mukaisena tai ei toimisi siinä.</translation>
    </message>
    <message>
        <source>Read the unit back after writing and compare: exit 6, with the fields that differ, when it does not hold what was sent.</source>
        <translation>Lue laite takaisin kirjoituksen jälkeen ja vertaa: poistumiskoodi 6 ja eroavat kentät, jos laitteessa ei ole lähetettyä.</translation>
    </message>
    <message>
        <source>Read the unit into a backup before writing; write nothing unless the backup is kept.</source>
        <translation>Lue laite varmuuskopioksi ennen kirjoitusta; älä kirjoita mitään, ellei varmuuskopio tallennu.</translation>
    </message>
    <message>
        <source>talvimo download: --backup-first and --no-backup exclude each other.</source>
        <translation>talvimo download: --backup-first ja --no-backup sulkevat toisensa pois.</translation>
    </message>
    <message>
        <source>Nothing was sent (--strict).</source>
        <translation>Mitään ei lähetetty (--strict).</translation>
    </message>
    <message>
        <source>talvimo: cannot catch Ctrl+C: %1</source>
        <translation>talvimo: Ctrl+C:tä ei voi siepata: %1</translation>
    </message>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Jäljitystä ei voi kirjoittaa tiedostoon %1: %2</translation>
    </message>
    <message>
        <source>Interrupted (%1): the transfer stops.</source>
        <translation>Keskeytetty (%1): siirto päättyy.</translation>
    </message>
    <message>
        <source>The unit did not answer. Is it connected and switched on?</source>
        <translation>Laite ei vastannut. Onko se kytketty ja päällä?</translation>
    </message>
    <message>
        <source>The download ended after the unit had taken %1 of %2 bytes%3. It now holds part of the new settings and part of the old: write it again.</source>
        <translation>Kirjoitus päättyi, kun laite oli ottanut vastaan %1/%2 tavua%3. Laitteessa on nyt osa uusista ja osa vanhoista asetuksista: kirjoita se uudelleen.</translation>
    </message>
    <message>
        <source>, and the port was lost</source>
        <translation>, ja portti katosi</translation>
    </message>
    <message>
        <source>The port was lost: the device went away.</source>
        <translation>Portti katosi: laite poistui.</translation>
    </message>
    <message>
        <source>The trace was not written: %1</source>
        <translation>Jäljitystä ei kirjoitettu: %1</translation>
    </message>
    <message>
        <source>Prints the 3,584 bytes a download sends, in hex: 16 bytes a line after the address of the first (0000  38 30 36 32 ...). --output writes the raw bytes to a file instead, the 3,584 a backup&apos;s .bin holds.
A profile that cannot be used, or an output that cannot be written whole, is an error (exit 8); values that will not reach the unit as written are listed on standard error.</source>
        <translation>Tulostaa kirjoituksen lähettämät 3 584 tavua heksadesimaaleina: 16 tavua riville ensimmäisen osoitteen perään (0000  38 30 36 32 ...). --output kirjoittaa raakatavut tiedostoon, samat 3 584 kuin varmuuskopion .bin-tiedostossa.
Profiili, jota ei voi käyttää, tai tuloste, jota ei voi kirjoittaa kokonaan, on virhe (poistumiskoodi 8); arvot, jotka eivät päädy laitteeseen kirjoitetun mukaisina, luetellaan virhetulosteeseen.</translation>
    </message>
    <message>
        <source>Profile file (.sf) to encode.</source>
        <translation>Koodattava profiilitiedosto (.sf).</translation>
    </message>
    <message>
        <source>Write the raw bytes to this file.</source>
        <translation>Kirjoita raakatavut tähän tiedostoon.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>write settings (fresh defaults, or --profile) into a unit</source>
        <translation>kirjoita asetukset (uudet oletukset tai --profile) laitteeseen</translation>
    </message>
    <message>
        <source>read a unit&apos;s settings and print them, or save them with --profile</source>
        <translation>lue laitteen asetukset ja tulosta ne, tai tallenna ne --profile-valitsimella</translation>
    </message>
    <message>
        <source>print the 3,584 bytes a download sends, in hex (or write them to --output)</source>
        <translation>tulosta kirjoituksen lähettämät 3 584 tavua heksana (tai kirjoita ne --output-tiedostoon)</translation>
    </message>
    <message>
        <source>list this machine&apos;s serial ports and whether you can open them</source>
        <translation>luettele koneen sarjaportit ja voitko avata ne</translation>
    </message>
    <message>
        <source>check why a port does not open (talvimo doctor PORT)</source>
        <translation>selvitä, miksi portti ei aukea (talvimo doctor PORTTI)</translation>
    </message>
    <message>
        <source>print every setting of a profile, an image file or a unit (port:DEVICE)</source>
        <translation>tulosta profiilin, kuvatiedoston tai laitteen (port:LAITE) kaikki asetukset</translation>
    </message>
    <message>
        <source>print the settings in which two profiles, image files or units differ</source>
        <translation>tulosta asetukset, joissa kaksi profiilia, kuvatiedostoa tai laitetta eroavat</translation>
    </message>
    <message>
        <source>program many units: a template profile and a table, one row per unit</source>
        <translation>ohjelmoi monta laitetta: pohjaprofiili ja taulukko, rivi laitetta kohti</translation>
    </message>
    <message>
        <source>write the settings sheet of a profile, an image file or a unit as a PDF</source>
        <translation>kirjoita profiilin, kuvatiedoston tai laitteen asetuslomake PDF:ksi</translation>
    </message>
    <message>
        <source>the units of the register: list, search, show SIM, export --csv</source>
        <translation>laiterekisterin laitteet: luettelo, haku, show SIM, export --csv</translation>
    </message>
    <message>
        <source>Usage: talvimo COMMAND [options]   (talvimo COMMAND --help for its options)

Writes settings into a Talvimo alarm unit, reads them back, and more.

Commands:
</source>
        <translation>Käyttö: talvimo KOMENTO [valitsimet]   (talvimo KOMENTO --help kertoo sen valitsimet)

Kirjoittaa asetukset Talvimo-hälytinlaitteeseen, lukee ne takaisin ja muuta.

Komennot:
</translation>
    </message>
    <message>
        <source>talvimo: unknown command &quot;%1&quot;.
</source>
        <translation>talvimo: tuntematon komento &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>Lists the serial ports this machine has, one per line: device, description, manufacturer, USB vendor:product, serial number, and whether you can open it (yes; no: only the group or user that may; in use: the program holding it), judged without opening any port. Where one of com1..com5 names the device, the name follows it. &quot;-&quot; marks what a port does not tell. talvimo doctor PORT says more about one port.</source>
        <translation>Luettelee koneen sarjaportit, yksi riville: laite, kuvaus, valmistaja, USB-toimittaja:tuote, sarjanumero ja voitko avata sen (yes; no: vain ryhmä tai käyttäjä, jolla on oikeus; in use: sitä pitävä ohjelma), arvioituna avaamatta yhtään porttia. Jos jokin nimistä com1..com5 osoittaa laitteeseen, nimi tulee sen perään. &quot;-&quot; merkitsee tietoa, jota portti ei kerro. talvimo doctor PORTTI kertoo yhdestä portista enemmän.</translation>
    </message>
    <message>
        <source>talvimo ports takes no arguments.</source>
        <translation>talvimo ports ei ota argumentteja.</translation>
    </message>
    <message>
        <source>This machine shows no serial ports.</source>
        <translation>Koneessa ei näy sarjaportteja.</translation>
    </message>
    <message>
        <source>1 value will not reach the unit as written.</source>
        <translation>1 arvo ei päädy laitteeseen kirjoitetun mukaisena.</translation>
    </message>
    <message>
        <source>%1 values will not reach the unit as written.</source>
        <translation>%1 arvoa ei päädy laitteeseen kirjoitetun mukaisina.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Kirjoitetaan</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Backing up</source>
        <translation>Varmuuskopioidaan</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Luetaan</translation>
    </message>
    <message>
        <source>Add no line to the journal (backups/journal.csv) for this run.</source>
        <translation>Älä lisää tällä ajolla riviä lokiin (backups/journal.csv).</translation>
    </message>
    <message>
        <source>talvimo: the unit register cannot be opened: %1</source>
        <translation>talvimo: laiterekisteriä ei voi avata: %1</translation>
    </message>
    <message>
        <source>talvimo register import makes it again from the backups and the journal.</source>
        <translation>talvimo register import tekee sen uudelleen varmuuskopioista ja lokista.</translation>
    </message>
    <message>
        <source>talvimo: the register was not brought up to date: %1</source>
        <translation>talvimo: rekisteriä ei päivitetty: %1</translation>
    </message>
    <message>
        <source>talvimo: %1 of the backups and journal lines could not be read (talvimo register import lists them).</source>
        <translation>talvimo: %1 varmuuskopioista ja lokiriveistä ei voitu lukea (talvimo register import luettelee ne).</translation>
    </message>
    <message>
        <source>--field takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--field ottaa muodon AVAIN=ARVO, ei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--not-verified-since takes a date such as 2024-05-01, not &quot;%1&quot;.</source>
        <translation>--not-verified-since ottaa päivämäärän, kuten 2024-05-01, ei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Units with this number in any telephone field, compared as a number (+358 40 123 4567, 00358401234567 and 040 123 4567 are one).</source>
        <translation>Laitteet, joiden jossakin puhelinnumerokentässä on tämä numero, numerona verrattuna (+358 40 123 4567, 00358401234567 ja 040 123 4567 ovat sama).</translation>
    </message>
    <message>
        <source>Units whose setting KEY (a profile key such as call1, or a control name) holds VALUE.</source>
        <translation>Laitteet, joiden asetuksessa AVAIN (profiiliavain kuten call1 tai kentän nimi) on ARVO.</translation>
    </message>
    <message>
        <source>Units that still have the password they left the factory with.</source>
        <translation>Laitteet, joilla on yhä tehtaan salasana.</translation>
    </message>
    <message>
        <source>Units a download left half-written and no download has finished since.</source>
        <translation>Laitteet, jotka kirjoitus jätti puoliksi kirjoitetuiksi ja joihin ei sen jälkeen ole tehty valmista kirjoitusta.</translation>
    </message>
    <message>
        <source>Units with no verify that passed since DATE (2024-05-01).</source>
        <translation>Laitteet, joilla ei ole hyväksyttyä tarkistusta PÄIVÄN (2024-05-01) jälkeen.</translation>
    </message>
    <message>
        <source>Print JSON for programs rather than a table.</source>
        <translation>Tulosta JSONia ohjelmille taulukon sijaan.</translation>
    </message>
    <message>
        <source>Print JSON.</source>
        <translation>Tulosta JSONia.</translation>
    </message>
    <message>
        <source>The register could not be read; it was moved to %1 and is made again.</source>
        <translation>Rekisteriä ei voitu lukea; se siirrettiin nimelle %1 ja tehdään uudelleen.</translation>
    </message>
    <message>
        <source>Write the PDF to this file (required).</source>
        <translation>Kirjoita PDF tähän tiedostoon (pakollinen).</translation>
    </message>
    <message>
        <source>List only the values that differ from the factory settings.</source>
        <translation>Luettele vain tehdasasetuksista eroavat arvot.</translation>
    </message>
    <message>
        <source>Print the password (else it shows as ••••, and the fingerprint leaves it out). The SHA-256 is then that of the whole settings, as the journal keeps it.</source>
        <translation>Tulosta salasana (muuten se näkyy muodossa ••••, eikä sormenjälki sisällä sitä). SHA-256 on silloin koko asetusten, kuten loki sen säilyttää.</translation>
    </message>
    <message>
        <source>a4 or letter (default: the locale&apos;s paper, A4 unless it is Letter).</source>
        <translation>a4 tai letter (oletus: localen paperi, A4 ellei se ole Letter).</translation>
    </message>
    <message>
        <source>talvimo sheet needs --output and a file name for the PDF.</source>
        <translation>talvimo sheet tarvitsee valitsimen --output ja PDF:n tiedostonimen.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;.</source>
        <translation>--paper ottaa arvon a4 tai letter, ei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Prints every setting, one per line: its label as the window shows it, its profile key and its value as the unit holds it (texts in quotes).</source>
        <translation>Tulostaa jokaisen asetuksen omalle rivilleen: sen nimen kuten ikkuna sen näyttää, profiiliavaimen ja arvon sellaisena kuin laite sen pitää (tekstit lainausmerkeissä).</translation>
    </message>
    <message>
        <source>The same kinds as %1.</source>
        <translation>Samat lajit kuin %1.</translation>
    </message>
    <message>
        <source>talvimo %1 takes %2 (see talvimo %1 --help).</source>
        <translation>talvimo %1 ottaa %2 (katso talvimo %1 --help).</translation>
    </message>
    <message>
        <source>one SOURCE</source>
        <translation>yhden LÄHTEEN</translation>
    </message>
    <message>
        <source>two SOURCEs, A and B</source>
        <translation>kaksi LÄHDETTÄ, A ja B</translation>
    </message>
    <message>
        <source>Reading the unit into a backup before writing...</source>
        <translation>Luetaan laite varmuuskopioksi ennen kirjoitusta...</translation>
    </message>
    <message>
        <source>The unit was not read, so nothing was written to it.</source>
        <translation>Laitetta ei luettu, joten siihen ei kirjoitettu mitään.</translation>
    </message>
    <message>
        <source>The unit&apos;s settings were not backed up, so nothing was written to it.</source>
        <translation>Laitteen asetuksia ei varmuuskopioitu, joten siihen ei kirjoitettu mitään.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Varmuuskopio: %1</translation>
    </message>
    <message>
        <source>The unit was written but could not be read back: it is not verified.</source>
        <translation>Laite kirjoitettiin, mutta sitä ei voitu lukea takaisin: sitä ei ole tarkistettu.</translation>
    </message>
    <message>
        <source>Verify failed: the unit does not hold what was sent (%1 %2, sent -&gt; read back).</source>
        <translation>Tarkistus epäonnistui: laitteessa ei ole lähetettyä (%1 %2, lähetetty -&gt; luettu takaisin).</translation>
    </message>
    <message>
        <source>Verified: the unit holds exactly what was sent.</source>
        <translation>Tarkistettu: laitteessa on täsmälleen lähetetty.</translation>
    </message>
    <message>
        <source>talvimo units takes search TEXT, show SIM or export (see talvimo units --help).</source>
        <translation>talvimo units ottaa search TEKSTI, show SIM tai export (katso talvimo units --help).</translation>
    </message>
    <message>
        <source>No unit of the register matches.</source>
        <translation>Mikään rekisterin laite ei täsmää.</translation>
    </message>
    <message>
        <source>Writes the units found (every unit, or those the conditions name) as a unit table for talvimo batch: a label column and one column per profile key, holding each unit&apos;s last known settings. To change many units: export, edit a column, batch.</source>
        <translation>Kirjoittaa löydetyt laitteet (kaikki tai ehtojen nimeämät) laitetaulukoksi talvimo batchille: nimiösarake ja sarake kutakin profiiliavainta kohti, kunkin laitteen viimeisimmin tunnetuin asetuksin. Monen laitteen muuttaminen: vie, muokkaa saraketta, aja batch.</translation>
    </message>
    <message>
        <source>The table to write.</source>
        <translation>Kirjoitettava taulukko.</translation>
    </message>
    <message>
        <source>Units with TEXT in any setting&apos;s value.</source>
        <translation>Laitteet, joiden jonkin asetuksen arvossa on TEKSTI.</translation>
    </message>
    <message>
        <source>talvimo units export needs --csv FILE.</source>
        <translation>talvimo units export tarvitsee valitsimen --csv TIEDOSTO.</translation>
    </message>
    <message>
        <source>%1: no settings of this unit are known; left out.</source>
        <translation>%1: tämän laitteen asetuksia ei tunneta; jätetty pois.</translation>
    </message>
    <message>
        <source>talvimo units export: %1</source>
        <translation>talvimo units export: %1</translation>
    </message>
    <message>
        <source>%1 units written to %2.</source>
        <translation>%1 laitetta kirjoitettu tiedostoon %2.</translation>
    </message>
    <message>
        <source>Prints a unit&apos;s last known settings, as talvimo show prints them, then its history, newest first: each transfer, and the settings it changed.</source>
        <translation>Tulostaa laitteen viimeisimmät tunnetut asetukset kuten talvimo show ne tulostaa, sitten sen historian uusin ensin: jokaisen siirron ja sen muuttamat asetukset.</translation>
    </message>
    <message>
        <source>The unit&apos;s SIM number (any way of writing it), or #ID for a unit without one.</source>
        <translation>Laitteen SIM-numero (missä muodossa tahansa) tai #ID laitteelle, jolla sitä ei ole.</translation>
    </message>
    <message>
        <source>talvimo units show takes one SIM number.</source>
        <translation>talvimo units show ottaa yhden SIM-numeron.</translation>
    </message>
    <message>
        <source>talvimo units show: %1</source>
        <translation>talvimo units show: %1</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings and prints them, or saves them as a profile.
A --profile that cannot be saved is found before the port opens (exit 5, the unit is not touched); if the save still fails after the transfer, the values read are printed instead, so that nothing read is lost.</source>
        <translation>Lukee laitteen asetukset ja tulostaa ne, tai tallentaa ne profiiliksi.
--profile, jota ei voi tallentaa, havaitaan ennen portin avaamista (poistumiskoodi 5, laitteeseen ei kosketa); jos tallennus silti epäonnistuu siirron jälkeen, luetut arvot tulostetaan, jotta mitään luettua ei menetetä.</translation>
    </message>
    <message>
        <source>Save what was read into this profile (.sf).</source>
        <translation>Tallenna luettu tähän profiiliin (.sf).</translation>
    </message>
    <message>
        <source>Profile Not Saved: %1</source>
        <translation>Profiilia ei tallennettu: %1</translation>
    </message>
    <message>
        <source>Nothing was read from the unit.</source>
        <translation>Laitteesta ei luettu mitään.</translation>
    </message>
    <message>
        <source>The values read follow on standard output.</source>
        <translation>Luetut arvot seuraavat vakiotulosteessa.</translation>
    </message>
    <message>
        <source>remove the backups and traces the retention settings no longer keep</source>
        <translation>poista varmuuskopiot ja jäljitykset, joita säilytysasetusten mukaan ei enää säilytetä</translation>
    </message>
    <message>
        <source>journal verify: check that no journal line was edited, removed or inserted</source>
        <translation>journal verify: tarkista, ettei lokiriviä ole muokattu, poistettu tai lisätty</translation>
    </message>
    <message>
        <source>Keep no backup of the unit&apos;s settings for this run (backups are kept in the data folder&apos;s backups/: each unit&apos;s first and its newest 10, as [retention] backups= says).</source>
        <translation>Älä säilytä tällä ajolla varmuuskopiota laitteen asetuksista (varmuuskopiot ovat datakansion backups/-kansiossa: kunkin laitteen ensimmäinen ja sen 10 uusinta, kuten [retention] backups= määrää).</translation>
    </message>
    <message>
        <source>talvimo register import: there is no data folder: %1.</source>
        <translation>talvimo register import: datakansiota ei ole: %1.</translation>
    </message>
    <message>
        <source>Writes the settings sheet of a unit as a PDF, to print and keep in the client&apos;s file: every setting as the window groups and labels it, as the unit holds it, values that differ from the factory settings marked, under a head with the unit&apos;s SIM number, the client as the unit register knows it, the source, the date, the operator and the SHA-256 fingerprint of the settings.
With SOURCE_DATE_EPOCH set, the sheet is dated then, in UTC, and the same settings give the same PDF byte for byte.</source>
        <translation>Kirjoittaa laitteen asetuslomakkeen PDF:ksi tulostettavaksi ja asiakkaan kansioon säilytettäväksi: jokainen asetus ryhmiteltynä ja nimettynä kuten ikkunassa, sellaisena kuin laite sen pitää, tehdasasetuksista eroavat arvot merkittyinä, otsikon alla laitteen SIM-numero, asiakas laiterekisterin tietojen mukaan, lähde, päivämäärä, tekijä ja asetusten SHA-256-sormenjälki.
Kun SOURCE_DATE_EPOCH on asetettu, lomake päivätään sen mukaan UTC-ajassa, ja samat asetukset tuottavat tavulleen saman PDF:n.</translation>
    </message>
    <message>
        <source>A profile (.sf), an image file of the unit&apos;s 3,584 bytes (a backup&apos;s .bin), port:DEVICE to read a unit, or unit:SIM for the last settings the unit register knows of a unit.</source>
        <translation>Profiili (.sf), laitteen 3 584 tavun kuvatiedosto (varmuuskopion .bin), port:LAITE laitteen lukemiseksi tai unit:SIM, jolloin käytetään laitteen viimeisimpiä laiterekisterin tuntemia asetuksia.</translation>
    </message>
    <message>
        <source>For a support case only: write the unit&apos;s password into the traces of this run as it went over the line (otherwise its bytes are shown as **). Each such trace says so in its first line.</source>
        <translation>Vain tukipyyntöä varten: kirjoita laitteen salasana tämän ajon jäljityksiin sellaisena kuin se kulki linjalla (muuten sen tavut näkyvät muodossa **). Jokainen tällainen jäljitys kertoo sen ensimmäisellä rivillään.</translation>
    </message>
    <message>
        <source>The traces of this run hold the unit&apos;s password in clear (--trace-secrets): delete them once the support case is closed.</source>
        <translation>Tämän ajon jäljityksissä laitteen salasana on selväkielisenä (--trace-secrets): poista ne, kun tukipyyntö on käsitelty.</translation>
    </message>
    <message>
        <source>verify: checks that no line of the journal was edited, removed or inserted since it was written. Each line carries the SHA-256 of the line before it; the first line that does not follow is named. Lines written before the chain began (by an earlier version) are taken as they are. The last line&apos;s SHA-256 is printed: noted elsewhere and given to --noted later, it shows that nothing up to that line was changed since.

Exit status: 0 the chain is whole (or there is no journal yet), 6 a line was changed (or the noted line is gone), 8 the journal cannot be read.</source>
        <translation>verify: tarkistaa, ettei lokin yhtäkään riviä ole muutettu, poistettu tai lisätty sen kirjoittamisen jälkeen. Jokainen rivi sisältää edellisen rivin SHA-256-tiivisteen; ensimmäinen rivi, joka ei jatka ketjua, nimetään. Ennen ketjun alkua (aiemmalla versiolla) kirjoitetut rivit hyväksytään sellaisinaan. Viimeisen rivin SHA-256 tulostetaan: muualle kirjattuna ja myöhemmin valitsimelle --noted annettuna se osoittaa, ettei mitään kyseiseen riviin asti ole sen jälkeen muutettu.

Poistumiskoodi: 0 ketju on ehjä (tai lokia ei vielä ole), 6 riviä on muutettu (tai kirjattu rivi puuttuu), 8 lokia ei voi lukea.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <translation>Mitä tehdään.</translation>
    </message>
    <message>
        <source>The journal to check (a copy, say); else journal.csv in the backups folder.</source>
        <translation>Tarkistettava loki (esimerkiksi kopio); muuten varmuuskopiokansion journal.csv.</translation>
    </message>
    <message>
        <source>The SHA-256 of the last line, as an earlier verify printed it: that line must still be there, unchanged.</source>
        <translation>Viimeisen rivin SHA-256 sellaisena kuin aiempi verify sen tulosti: rivin on oltava yhä tallella muuttumattomana.</translation>
    </message>
    <message>
        <source>talvimo journal takes: verify.</source>
        <translation>talvimo journal ottaa: verify.</translation>
    </message>
    <message>
        <source>talvimo journal verify: there is no data folder: %1.</source>
        <translation>talvimo journal verify: datakansiota ei ole: %1.</translation>
    </message>
    <message>
        <source>talvimo journal verify: %1 does not exist.</source>
        <translation>talvimo journal verify: %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>--noted takes the 64 hex digits of a SHA-256, not &quot;%1&quot;.</source>
        <translation>--noted ottaa SHA-256:n 64 heksadesimaalinumeroa, ei ”%1”.</translation>
    </message>
    <message>
        <source>talvimo prune: removes the backups and serial traces that the retention settings no longer keep, as every transfer does after it, and prints each file removed. Each unit&apos;s first backup stays, and its newest backups (10 unless [retention] backups= in ~/.config/talvimo/configurator.conf says otherwise); traces stay for 30 days ([retention] traceDays=). A unit is known by the SIM number its backups hold; the backups without one count as one unit&apos;s. Files of other names are never touched.</source>
        <translation>talvimo prune: poistaa varmuuskopiot ja sarjaliikenteen jäljitykset, joita säilytysasetukset eivät enää pidä, kuten jokainen siirto tekee jälkeensä, ja tulostaa jokaisen poistetun tiedoston. Kunkin laitteen ensimmäinen varmuuskopio säilyy, samoin sen uusimmat varmuuskopiot (10, ellei [retention] backups= tiedostossa ~/.config/talvimo/configurator.conf määrää toisin); jäljitykset säilyvät 30 päivää ([retention] traceDays=). Laite tunnistetaan varmuuskopioiden SIM-numerosta; varmuuskopiot ilman sitä lasketaan yhden laitteen varmuuskopioiksi. Muunnimisiin tiedostoihin ei koskaan kosketa.</translation>
    </message>
    <message>
        <source>Print what would be removed (&quot;would remove FILE&quot;), and remove nothing.</source>
        <translation>Tulosta, mitä poistettaisiin (”would remove FILE”), äläkä poista mitään.</translation>
    </message>
    <message>
        <source>talvimo prune takes no arguments, only --dry-run.</source>
        <translation>talvimo prune ei ota argumentteja, vain valitsimen --dry-run.</translation>
    </message>
    <message>
        <source>Keeping %1, and %2.</source>
        <translation>Säilytetään %1 sekä %2.</translation>
    </message>
    <message>
        <source>talvimo prune: there is no backups folder (%1).</source>
        <translation>talvimo prune: varmuuskopiokansiota ei ole (%1).</translation>
    </message>
    <message>
        <source>talvimo prune: there is no traces folder (%1).</source>
        <translation>talvimo prune: jäljityskansiota ei ole (%1).</translation>
    </message>
    <message>
        <source>talvimo prune: not removed: %1</source>
        <translation>talvimo prune: ei poistettu: %1</translation>
    </message>
    <message>
        <source>talvimo: the register knows no settings of unit %1.</source>
        <translation>talvimo: rekisteri ei tunne laitteen %1 asetuksia.</translation>
    </message>
    <message>
        <source>talvimo erase: removes every record of one client&apos;s unit: its backups, the serial traces that hold its SIM number and its rows in the unit register (the register&apos;s file is then vacuumed, so that its freed pages hold nothing of it). Its journal lines become tombstones that keep the time, direction, port and outcome, with a salted SHA-256 in place of the number, the profile, the backup and the label; the salt is kept nowhere, so a tombstone cannot be matched to a number. The journal&apos;s chain is linked again from the first line changed, and the receipt says from which. Profiles the user saved elsewhere are the user&apos;s: the receipt names those the register knows of, and they are not deleted. Asks first on a terminal; without one, --yes is needed. Exit 8 when nothing of the unit is kept.</source>
        <translation>talvimo erase: poistaa kaikki yhden asiakkaan laitteen tiedot: sen varmuuskopiot, sen SIM-numeron sisältävät sarjaliikenteen jäljitykset ja sen rivit laiterekisterissä (rekisterin tiedosto tiivistetään sen jälkeen, jotta sen vapautuneille sivuille ei jää siitä mitään). Sen lokiriveistä tulee poistomerkintöjä, joihin jää aika, suunta, portti ja tulos, ja numeron, profiilin, varmuuskopion ja nimiön tilalle suolattu SHA-256; suolaa ei säilytetä missään, joten poistomerkintää ei voi yhdistää numeroon. Lokin ketju linkitetään uudelleen ensimmäisestä muuttuneesta rivistä alkaen, ja kuitti kertoo mistä. Käyttäjän muualle tallentamat profiilit ovat käyttäjän: kuitti nimeää ne, jotka rekisteri tuntee, eikä niitä poisteta. Kysyy ensin päätteellä; ilman päätettä tarvitaan --yes. Poistumiskoodi 8, kun laitteesta ei ole säilytetty mitään.</translation>
    </message>
    <message>
        <source>The unit: its SIM number, or #ID as talvimo units lists it.</source>
        <translation>Laite: sen SIM-numero tai #ID, kuten talvimo units sen näyttää.</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Poista kysymättä.</translation>
    </message>
    <message>
        <source>talvimo erase takes --unit SIM, and --yes.</source>
        <translation>talvimo erase ottaa valitsimet --unit SIM ja --yes.</translation>
    </message>
    <message>
        <source>talvimo erase: the register cannot be written.</source>
        <translation>talvimo erase: rekisteriin ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>talvimo erase: %1</source>
        <translation>talvimo erase: %1</translation>
    </message>
    <message>
        <source>talvimo erase: without a terminal to ask on, --yes is needed to erase unit %1.</source>
        <translation>talvimo erase: ilman päätettä, jolla kysyä, laitteen %1 poistoon tarvitaan --yes.</translation>
    </message>
    <message>
        <source>Erase every record of unit %1? [y/N] </source>
        <translation>Poistetaanko laitteen %1 kaikki tiedot? [y/N] </translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>Mitään ei poistettu.</translation>
    </message>
    <message>
        <source>talvimo erase: nothing is left of unit %1: no backup, trace, journal line or register row holds it.</source>
        <translation>talvimo erase: laitteesta %1 ei ole jäljellä mitään: sitä ei ole yhdessäkään varmuuskopiossa, jäljityksessä, lokirivissä tai rekisterin rivissä.</translation>
    </message>
    <message>
        <source>register import | connect URL | status | sync: the register, and the team&apos;s on a PostgreSQL server</source>
        <translation>register import | connect URL | status | sync: laiterekisteri ja tiimin rekisteri PostgreSQL-palvelimella</translation>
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
Poistumiskoodi: 0 onnistui, 1 käyttövirhe, 2 portti ei auennut, 3 laite lakkasi
vastaamasta tai kieltäytyi toistuvasti (&quot;Command Over Time&quot;), 4 laite ei
vastannut lainkaan, 5 profiilia (tai varmuuskopiota ennen kirjoitusta) ei
tallennettu, 6 asetukset eroavat (diff, download --verify) tai lokiriviä on
muutettu (journal verify), 7 batch: jotain laitetta ei ohjelmoitu, 8 tiedostoa
ei voitu käyttää (puuttuu, ei luettavissa, ei profiili eikä 3 584 tavun kuva,
tai tulostetta ei kirjoitettu kokonaan: mitään ei lähetetty; prune: tiedostoa
ei poistettu), 9 --strict löysi arvoja, jotka eivät päätyisi laitteeseen
kirjoitetun mukaisina (mitään ei lähetetty), 10 register sync: tiimirekisterin palvelinta ei
voitu käyttää (tapahtumat odottavat); 128 + signaalin numero, kun
signaali pysäytti ajon: 130 Ctrl+C, 143 SIGTERM, 129 SIGHUP (kesken ollut
siirto kirjataan lokiin pysäytetyksi, puoliksi kirjoitetuksi, jos kirjoitus oli
alkanut).

Kirjanpito: jokainen siirto lisää rivin tiedostoon journal.csv, ja jokainen
onnistunut siirto säilyttää varmuuskopion laitteen asetuksista (NIMI.bin,
3 584 tavua, ja NIMI.sf, profiili) datakansion backups-kansiossa
(~/.local/share/talvimo/backups; TALVIMO_DATA_DIR siirtää datakansion). Kunkin
laitteen ensimmäinen varmuuskopio ja sen 10 uusinta säilytetään. --no-backup ja
--no-journal poistavat ne käytöstä yhden ajon ajaksi.

Jokainen kirjoitus ja luku, jossa laite vastasi, jättää sarjaliikenteen
jäljityksen välimuistin traces-kansioon (~/.cache/talvimo/traces;
TALVIMO_CACHE_DIR siirtää sen), jossa sitä säilytetään 30 päivää; --trace
TIEDOSTO kirjoittaa jäljityksen haluamaasi paikkaan. Tiedoston
~/.config/talvimo/configurator.conf [retention]-asetukset (backups=,
traceDays=) säätävät kummankin säilytystä; talvimo prune toteuttaa ne heti.
Suhteellinen TALVIMO_DATA_DIR tai TALVIMO_CACHE_DIR lasketaan kansiosta, jossa
talvimo käynnistyy, vaikka nykyinen kansio myöhemmin vaihtuisi.

Säilytetty tieto on henkilötietoa: data-, välimuisti- ja asetuskansiot ovat
vain omiasi (tila 0700, kaikki niiden tiedostot 0600), kansio, joka on
symbolinen linkki tai toisen käyttäjän, hylätään, jäljitykset näyttävät
laitteen salasanan muodossa ** (--trace-secrets säilyttää sen tukitapausta
varten), ja jokainen lokirivi sisältää edellisen rivin SHA-256-tiivisteen
(talvimo journal verify). talvimo erase --unit SIM poistaa yhden asiakkaan
laitteen kaikki tiedot.</translation>
    </message>
    <message>
        <source>talvimo register import: reads every backup and journal line of the data folder into the unit register (register.sqlite in the data folder). Importing again adds nothing; a line or backup that cannot be read is listed with its reason. A register that cannot be read is moved aside, kept, and made again.
The team&apos;s register on a PostgreSQL server: talvimo register connect URL, disconnect, status and sync (each with --help).</source>
        <translation>talvimo register import: lukee datakansion kaikki varmuuskopiot ja lokirivit laiterekisteriin (register.sqlite datakansiossa). Uusi tuonti ei lisää mitään; rivi tai varmuuskopio, jota ei voi lukea, luetellaan syineen. Rekisteri, jota ei voi lukea, siirretään sivuun, säilytetään ja tehdään uudelleen.
Tiimin rekisteri PostgreSQL-palvelimella: talvimo register connect URL, disconnect, status ja sync (kukin valitsimella --help).</translation>
    </message>
    <message>
        <source>talvimo register takes: import, connect URL, disconnect, status or sync.</source>
        <translation>talvimo register ottaa: import, connect URL, disconnect, status tai sync.</translation>
    </message>
    <message>
        <source>talvimo register disconnect: forgets the team register&apos;s address. The register on this laptop stays as it is.</source>
        <translation>talvimo register disconnect: unohtaa tiimirekisterin osoitteen. Tämän kannettavan rekisteri pysyy ennallaan.</translation>
    </message>
    <message>
        <source>talvimo register connect URL: keeps the address of the team&apos;s register on a PostgreSQL server, such as postgresql://installer@registry.example/care, and tries it once. The password never goes into the address: libpq reads it from ~/.pgpass, or a client certificate stands for it. A server that is not this machine is reached with TLS, its certificate checked (sslmode=verify-full), unless the address says otherwise. TALVIMO_REGISTER_URL, when set, is used instead.</source>
        <translation>talvimo register connect URL: tallentaa tiimin rekisterin osoitteen PostgreSQL-palvelimella, esimerkiksi postgresql://installer@registry.example/care, ja kokeilee sitä kerran. Salasana ei koskaan kuulu osoitteeseen: libpq lukee sen tiedostosta ~/.pgpass, tai asiakasvarmenne korvaa sen. Muuhun kuin tähän koneeseen otetaan yhteys TLS:llä ja palvelimen varmenne tarkistetaan (sslmode=verify-full), ellei osoite toisin sano. Jos TALVIMO_REGISTER_URL on asetettu, käytetään sitä.</translation>
    </message>
    <message>
        <source>The server&apos;s address.</source>
        <translation>Palvelimen osoite.</translation>
    </message>
    <message>
        <source>talvimo register disconnect takes nothing more.</source>
        <translation>talvimo register disconnect ei ota muuta.</translation>
    </message>
    <message>
        <source>talvimo register connect takes the server&apos;s address: postgresql://USER@HOST/DATABASE.</source>
        <translation>talvimo register connect ottaa palvelimen osoitteen: postgresql://KÄYTTÄJÄ@PALVELIN/TIETOKANTA.</translation>
    </message>
    <message>
        <source>talvimo: TALVIMO_REGISTER_URL is set, and is used instead of the stored address while it is.</source>
        <translation>talvimo: TALVIMO_REGISTER_URL on asetettu, ja sitä käytetään tallennetun osoitteen sijaan niin kauan kuin se on asetettu.</translation>
    </message>
    <message>
        <source>The team register&apos;s address is forgotten; the register on this laptop stays.</source>
        <translation>Tiimirekisterin osoite unohdettu; tämän kannettavan rekisteri säilyy.</translation>
    </message>
    <message>
        <source>The address is kept, but the server could not be used now:</source>
        <translation>Osoite tallennettiin, mutta palvelinta ei voitu nyt käyttää:</translation>
    </message>
    <message>
        <source>The team register at %1 answers; talvimo register sync sends this laptop&apos;s events and fetches the others&apos;.</source>
        <translation>Tiimirekisteri osoitteessa %1 vastaa; talvimo register sync lähettää tämän kannettavan tapahtumat ja hakee muiden tapahtumat.</translation>
    </message>
    <message>
        <source>talvimo register status: the team register&apos;s address, how many events of this laptop wait to be sent to it, and when the last sync went through. It does not reach the server (talvimo register sync does).</source>
        <translation>talvimo register status: tiimirekisterin osoite, montako tämän kannettavan tapahtumaa odottaa lähetystä sinne ja milloin viimeisin synkronointi onnistui. Se ei ota yhteyttä palvelimeen (talvimo register sync ottaa).</translation>
    </message>
    <message>
        <source>talvimo register status takes nothing more.</source>
        <translation>talvimo register status ei ota muuta.</translation>
    </message>
    <message>
        <source>talvimo register sync: sends the team register every event of this laptop it does not have yet, then fetches the events the other installers sent. Run it whenever the server can be reached; until then the events wait here, and a sync cut short loses and doubles nothing.</source>
        <translation>talvimo register sync: lähettää tiimirekisteriin jokaisen tämän kannettavan tapahtuman, jota siellä ei vielä ole, ja hakee sitten muiden asentajien lähettämät tapahtumat. Aja se aina, kun palvelimeen saa yhteyden; siihen asti tapahtumat odottavat täällä, eikä kesken katkennut synkronointi hävitä tai kahdenna mitään.</translation>
    </message>
    <message>
        <source>talvimo register sync takes nothing more.</source>
        <translation>talvimo register sync ei ota muuta.</translation>
    </message>
    <message>
        <source>talvimo register sync: no team register is set (talvimo register connect URL, or TALVIMO_REGISTER_URL).</source>
        <translation>talvimo register sync: tiimirekisteriä ei ole asetettu (talvimo register connect URL tai TALVIMO_REGISTER_URL).</translation>
    </message>
    <message>
        <source>talvimo batch --ports auto: no USB serial adapter is connected (talvimo ports lists the ports).</source>
        <translation>talvimo batch --ports auto: yhtään USB-sarjasovitinta ei ole kytketty (talvimo ports luettelee portit).</translation>
    </message>
    <message>
        <source>Ports: %1</source>
        <translation>Portit: %1</translation>
    </message>
    <message>
        <source>Programs many units, one after another, through one port: each receives the template profile&apos;s settings with its own row of the unit table over them (a non-blank cell replaces the template&apos;s value). Both files are checked before anything is sent; each problem is listed with its row and column, and nothing is sent while there are any (exit 8).

For each row: switch the unit on; the connect poll runs until it answers, its settings are written (and read back with --verify), and the journal records it. Then switch it off or unplug it: the next unit is polled for once it stops answering (with --pause: once Enter is pressed). A unit that fails does not stop the batch. A port that goes away (a USB adapter unplugged with the unit) is waited for until it is back; a unit under way when it goes is reported interrupted. A summary table follows on standard output.

Exit status: 0 every unit programmed, 7 any unit not, 8 the files have problems (nothing sent), 130 interrupted (Ctrl+C; 143 SIGTERM, 129 SIGHUP): the unit under way is journalled as stopped, half-written if writing began, and the summary printed; --resume goes on from there.

Several ports at once: give --port for each (or --ports auto). Each port polls, writes and verifies its own units; the rows go in table order to whichever port is free next, and each message names its port. A port that goes away or does not open stops that port only (its unit under way is reported interrupted) and the others take the rows left.</source>
        <translation>Ohjelmoi monta laitetta peräkkäin saman portin kautta: kukin saa pohjaprofiilin asetukset, joiden päälle tulee laitetaulukon oma rivi (ei-tyhjä solu korvaa pohjan arvon). Molemmat tiedostot tarkistetaan ennen kuin mitään lähetetään; jokainen ongelma luetellaan rivin ja sarakkeen kera, eikä mitään lähetetä niin kauan kuin ongelmia on (poistumiskoodi 8).

Jokaiselle riville: kytke laite päälle; yhteyskysely jatkuu, kunnes laite vastaa, sen asetukset kirjoitetaan (ja luetaan takaisin --verify-valitsimella), ja loki kirjaa sen. Sammuta laite tai irrota se: seuraavaa laitetta kysellään, kun edellinen lakkaa vastaamasta (--pause-valitsimella: kun Enteriä painetaan). Epäonnistunut laite ei keskeytä sarja-ajoa. Jos portti katoaa (USB-sovitin irrotetaan laitteen mukana), sen paluuta odotetaan; kesken ollut laite ilmoitetaan keskeytyneeksi. Yhteenvetotaulukko tulostuu vakiotulosteeseen.

Poistumiskoodi: 0 kaikki laitteet ohjelmoitu, 7 jokin laite ei, 8 tiedostoissa on ongelmia (mitään ei lähetetty), 130 keskeytetty (Ctrl+C; 143 SIGTERM, 129 SIGHUP): kesken ollut laite kirjataan lokiin pysäytetyksi, puoliksi kirjoitetuksi jos kirjoitus oli alkanut, ja yhteenveto tulostetaan; --resume jatkaa siitä.

Useita portteja kerralla: anna --port kullekin (tai --ports auto). Kukin portti kyselee, kirjoittaa ja tarkistaa omat laitteensa; rivit menevät taulukon järjestyksessä sille portille, joka vapautuu ensin, ja jokainen viesti nimeää porttinsa. Portti, joka katoaa tai ei aukea, pysäyttää vain sen portin (sen kesken ollut laite ilmoitetaan keskeytyneeksi), ja muut ottavat jäljellä olevat rivit.</translation>
    </message>
    <message>
        <source>&quot;auto&quot;: every USB serial adapter connected, in place of --port.</source>
        <translation>&quot;auto&quot;: jokainen kytketty USB-sarjasovitin, valitsimen --port sijaan.</translation>
    </message>
    <message>
        <source>Read each unit first, and write only a unit that holds no SIM number yet: one programmed before is reported and left as it is, and its row waits for the next unit.</source>
        <translation>Lue kukin laite ensin ja kirjoita vain laite, jossa ei vielä ole SIM-numeroa: aiemmin ohjelmoitu ilmoitetaan ja jätetään ennalleen, ja sen rivi odottaa seuraavaa laitetta.</translation>
    </message>
    <message>
        <source>talvimo batch: --ports takes &quot;auto&quot;, in place of --port.</source>
        <translation>talvimo batch: --ports ottaa arvon &quot;auto&quot; valitsimen --port sijaan.</translation>
    </message>
    <message>
        <source>talvimo batch: --pause goes with one port.</source>
        <translation>talvimo batch: --pause käy vain yhden portin kanssa.</translation>
    </message>
    <message>
        <source>talvimo batch: --trace goes with one port (each port&apos;s trace is kept in the traces folder).</source>
        <translation>talvimo batch: --trace käy vain yhden portin kanssa (kunkin portin jäljitys säilytetään traces-kansiossa).</translation>
    </message>
    <message>
        <source>The unit holds the SIM number %1: it was programmed before, and is not written. %2 waits for the next unit.</source>
        <translation>Laitteessa on SIM-numero %1: se on ohjelmoitu aiemmin, eikä sitä kirjoiteta. %2 odottaa seuraavaa laitetta.</translation>
    </message>
    <message>
        <source>switch the unit on</source>
        <translation>kytke laite päälle</translation>
    </message>
    <message>
        <source>switch the unit off or unplug it</source>
        <translation>kytke laite pois tai irrota se</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>pysäytetty</translation>
    </message>
    <message>
        <source>The port %1 stopped (%2): the other ports go on.</source>
        <translation>Portti %1 pysähtyi (%2): muut portit jatkavat.</translation>
    </message>
    <message>
        <source>Interrupted: every port stops.</source>
        <translation>Keskeytetty: kaikki portit pysähtyvät.</translation>
    </message>
    <message>
        <source>Reading first</source>
        <translation>Luetaan ensin</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>odottaa</translation>
    </message>
    <message>
        <source>--local and --server-only exclude each other.</source>
        <translation>--local ja --server-only sulkevat toisensa pois.</translation>
    </message>
    <message>
        <source>%1: no team register is set (talvimo register connect URL, or TALVIMO_REGISTER_URL).</source>
        <translation>%1: tiimirekisteriä ei ole asetettu (talvimo register connect URL tai TALVIMO_REGISTER_URL).</translation>
    </message>
    <message>
        <source>%1: the team server could not be searched: %2.</source>
        <translation>%1: tiimirekisterin palvelimelta ei voitu hakea: %2.</translation>
    </message>
    <message>
        <source>%1: searched on the team server (%2), which holds every installer&apos;s transfers.</source>
        <translation>%1: haettiin tiimirekisterin palvelimelta (%2), jossa ovat kaikkien asentajien siirrot.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register, as of the last sync at %1; talvimo register sync fetches newer transfers.</source>
        <translation>Haettiin tämän kannettavan rekisteristä viimeisimmän synkronoinnin (%1) tilanteen mukaan; talvimo register sync hakee uudemmat siirrot.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register only: no sync with the team register has gone through yet (talvimo register sync).</source>
        <translation>Haettiin vain tämän kannettavan rekisteristä: yksikään synkronointi tiimirekisterin kanssa ei ole vielä onnistunut (talvimo register sync).</translation>
    </message>
    <message>
        <source>%1: the team server could not be searched: %2. %3</source>
        <translation>%1: tiimirekisterin palvelimelta ei voitu hakea: %2. %3</translation>
    </message>
    <message>
        <source>With a team register: search this laptop&apos;s register, as of its last sync, without asking the team server.</source>
        <translation>Tiimirekisterin kanssa: hae tämän kannettavan rekisteristä sen viimeisimmän synkronoinnin tilanteen mukaan kysymättä tiimirekisterin palvelimelta.</translation>
    </message>
    <message>
        <source>With a team register: search the team server or nothing. When it cannot be searched, say why and exit 10 rather than search this laptop&apos;s register.</source>
        <translation>Tiimirekisterin kanssa: hae vain tiimirekisterin palvelimelta. Jos siltä ei voi hakea, kerro syy ja lopeta koodilla 10 sen sijaan, että haettaisiin tämän kannettavan rekisteristä.</translation>
    </message>
    <message>
        <source>Lists the units of the register: every unit a transfer of this program has reached, by its SIM number, with its last transfer.
  talvimo units                      every unit
  talvimo units search TEXT          units with TEXT in any setting&apos;s value
  talvimo units show SIM             a unit&apos;s settings and history
  talvimo units export --csv FILE    a unit table that talvimo batch takes
The conditions below narrow any of these lists; all that are given must hold.
With a team register, the search runs on the team server when it answers within a couple of seconds, else on this laptop&apos;s register as of its last sync; standard error says which.</source>
        <translation>Luettelee laiterekisterin laitteet: jokaisen laitteen, johon tämän ohjelman siirto on ulottunut, SIM-numeron mukaan, viimeisimmän siirron kera.
  talvimo units                      kaikki laitteet
  talvimo units search TEKSTI        laitteet, joiden jonkin asetuksen arvossa on TEKSTI
  talvimo units show SIM             laitteen asetukset ja historia
  talvimo units export --csv TIED    laitetaulukko, jonka talvimo batch ottaa
Alla olevat ehdot rajaavat mitä tahansa näistä luetteloista; kaikkien annettujen on täytyttävä.
Tiimirekisterin kanssa haku tehdään tiimirekisterin palvelimella, kun se vastaa parissa sekunnissa, muuten tämän kannettavan rekisterissä sen viimeisimmän synkronoinnin tilanteen mukaan; vakiovirhe kertoo kummassa.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fills in the settings of a Talvimo GSM alarm unit in one window, writes them into the unit over a serial line (Save Settings), reads them back out of it (Read Settings) and keeps them as profile files (.sf).</source>
        <translation>Täyttää Talvimo-GSM-hälytinlaitteen asetukset yhdessä ikkunassa, kirjoittaa ne laitteeseen sarjaliitännän kautta (Vie asetukset), lukee ne takaisin laitteesta (Lue asetukset) ja säilyttää ne profiilitiedostoina (.sf).</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>This window and %1 hold exactly the same settings.</source>
        <translation>Samat asetukset: tämä ikkuna ja %1.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 asetus eroaa</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 asetusta eroaa</translation>
    </message>
    <message>
        <source>%1 between this window and %2.</source>
        <translation>%1: tämä ikkuna ja %2.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Kenttä</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Tämä ikkuna</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <translation>Eroavat asetukset</translation>
    </message>
    <message>
        <source>Profile key: %1</source>
        <translation>Profiiliavain: %1</translation>
    </message>
</context>
<context>
    <name>DeliveryCheck</name>
    <message>
        <source>longer than %1 characters: not sent</source>
        <translation>yli %1 merkkiä: ei lähetetä</translation>
    </message>
    <message>
        <source>only digits and a leading &quot;+&quot; can be entered here</source>
        <translation>tähän voi syöttää vain numeroita ja alkuun &quot;+&quot;</translation>
    </message>
    <message>
        <source>longer than %1 characters: the unit finds no end to it</source>
        <translation>yli %1 merkkiä: laite ei löydä sille loppua</translation>
    </message>
    <message>
        <source>1 character will be sent as ?</source>
        <translation>1 merkki lähetetään muodossa ?</translation>
    </message>
    <message>
        <source>%1 characters will be sent as ?</source>
        <translation>%1 merkkiä lähetetään muodossa ?</translation>
    </message>
    <message>
        <source>longer than %1 characters: only &quot;%2&quot; is sent</source>
        <translation>yli %1 merkkiä: vain &quot;%2&quot; lähetetään</translation>
    </message>
    <message>
        <source>the unit ends the text at character %1: only &quot;%2&quot; is kept</source>
        <translation>laite päättää tekstin merkkiin %1: vain &quot;%2&quot; säilyy</translation>
    </message>
    <message>
        <source>not a number: sent as %1</source>
        <translation>ei luku: lähetetään arvona %1</translation>
    </message>
    <message>
        <source>out of range: sent as %1</source>
        <translation>alueen ulkopuolella: lähetetään arvona %1</translation>
    </message>
    <message>
        <source>%1 is sent as %2</source>
        <translation>%1 lähetetään arvona %2</translation>
    </message>
    <message>
        <source>neither 1 (on) nor 0 (off): sent as 0 (off)</source>
        <translation>ei 1 (päällä) eikä 0 (pois): lähetetään arvona 0 (pois)</translation>
    </message>
</context>
<context>
    <name>DeliveryMarks</name>
    <message>
        <source>factory password: change it so that only you can reconfigure the unit</source>
        <translation>tehtaan salasana: vaihda se, jotta vain sinä voit muuttaa laitteen asetuksia</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1/%2 merkkiä</translation>
    </message>
</context>
<context>
    <name>DiagnoseDialog</name>
    <message>
        <source>Diagnose Port</source>
        <translation>Tutki porttia</translation>
    </message>
    <message>
        <source>Port report</source>
        <translation>Porttiraportti</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Tarkista uudelleen</translation>
    </message>
    <message>
        <source>Port &quot;%1&quot; opens.</source>
        <translation>Portti &quot;%1&quot; aukeaa.</translation>
    </message>
    <message>
        <source>Port &quot;%1&quot; does not open: %2</source>
        <translation>Portti &quot;%1&quot; ei aukea: %2</translation>
    </message>
</context>
<context>
    <name>Erasure</name>
    <message>
        <source>unit %1 has no SIM number: its records cannot be told from those of other units without one.</source>
        <translation>laitteella %1 ei ole SIM-numeroa: ilman sitä sen tietoja ei voi erottaa muiden laitteiden tiedoista.</translation>
    </message>
    <message>
        <source>Erased the records of unit %1:</source>
        <translation>Laitteen %1 tiedot poistettu:</translation>
    </message>
    <message>
        <source>  removed %1</source>
        <translation>  poistettu %1</translation>
    </message>
    <message>
        <source>  journal: %1 line(s) made tombstones</source>
        <translation>  loki: %1 riviä muutettu poistomerkinnöiksi</translation>
    </message>
    <message>
        <source>, its chain linked again from line %1</source>
        <translation>, sen ketju linkitetty uudelleen riviltä %1</translation>
    </message>
    <message>
        <source>  register: %1 event(s), %2 stored settings and %3 unit row removed, the file vacuumed</source>
        <translation>  rekisteri: %1 tapahtumaa, %2 tallennettua asetusta ja %3 laitteen riviä poistettu, tiedosto tiivistetty</translation>
    </message>
    <message>
        <source>Profiles saved elsewhere, not deleted: %1</source>
        <translation>Muualle tallennetut profiilit, ei poistettu: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Ei poistettu: %1</translation>
    </message>
    <message>
        <source>the register: %1</source>
        <translation>rekisteri: %1</translation>
    </message>
    <message>
        <source>The team register&apos;s server still holds this unit&apos;s events until the erasure reaches it at the next sync: run talvimo register sync now, or Sync Now in Tools &gt; Team Register…. The server then removes them and refuses them from anyone, and every other laptop removes them at its own next sync.</source>
        <translation>Tiimirekisterin palvelimella ovat yhä tämän laitteen tapahtumat, kunnes poisto ehtii sinne seuraavassa synkronoinnissa: aja talvimo register sync nyt tai valitse Synkronoi nyt kohdassa Työkalut &gt; Tiimirekisteri…. Palvelin poistaa ne sitten eikä ota niitä enää vastaan keneltäkään, ja jokainen muu kannettava poistaa ne omassa seuraavassa synkronoinnissaan.</translation>
    </message>
    <message>
        <source>Only the events this laptop knew are erased: those another laptop sent after this one&apos;s last sync, or has not sent yet, are not. Sync before erasing, and erase the unit again if it comes back.</source>
        <translation>Vain tämän kannettavan tuntemat tapahtumat poistetaan: niitä, jotka toinen kannettava on lähettänyt tämän viimeisimmän synkronoinnin jälkeen tai ei ole vielä lähettänyt, ei poisteta. Synkronoi ennen poistoa, ja poista laite uudelleen, jos se palaa.</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-kortin numero</translation>
    </message>
    <message>
        <source>Familiarity No. 1</source>
        <translation>Perhenumero 1</translation>
    </message>
    <message>
        <source>Familiarity No. 2</source>
        <translation>Perhenumero 2</translation>
    </message>
    <message>
        <source>Familiarity No. 3</source>
        <translation>Perhenumero 3</translation>
    </message>
    <message>
        <source>SMS Alert No.1</source>
        <translation>SMS-hälytysnumero 1</translation>
    </message>
    <message>
        <source>SMS Alert No.2</source>
        <translation>SMS-hälytysnumero 2</translation>
    </message>
    <message>
        <source>SMS Alert No.3</source>
        <translation>SMS-hälytysnumero 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.1</source>
        <translation>Hälytyssoittonumero 1</translation>
    </message>
    <message>
        <source>Alarm Dial No.2</source>
        <translation>Hälytyssoittonumero 2</translation>
    </message>
    <message>
        <source>Alarm Dial No.3</source>
        <translation>Hälytyssoittonumero 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.4</source>
        <translation>Hälytyssoittonumero 4</translation>
    </message>
    <message>
        <source>Alarm Dial No.5</source>
        <translation>Hälytyssoittonumero 5</translation>
    </message>
    <message>
        <source>SMS text 1st Watchdog Zone</source>
        <translation>SMS-teksti, 1. valvontavyöhyke</translation>
    </message>
    <message>
        <source>SMS text 2nd Watchdog Zone</source>
        <translation>SMS-teksti, 2. valvontavyöhyke</translation>
    </message>
    <message>
        <source>SMS text 3rd Watchdog Zone</source>
        <translation>SMS-teksti, 3. valvontavyöhyke</translation>
    </message>
    <message>
        <source>SMS text 4th Watchdog Zone</source>
        <translation>SMS-teksti, 4. valvontavyöhyke</translation>
    </message>
    <message>
        <source>SMS text 1st 24Hrs Zone</source>
        <translation>SMS-teksti, 1. 24 h -vyöhyke</translation>
    </message>
    <message>
        <source>SMS text 2nd 24Hrs Zone</source>
        <translation>SMS-teksti, 2. 24 h -vyöhyke</translation>
    </message>
    <message>
        <source>SMS text 3rd 24Hrs Zone</source>
        <translation>SMS-teksti, 3. 24 h -vyöhyke</translation>
    </message>
    <message>
        <source>SMS text 1st Panic Button</source>
        <translation>SMS-teksti, 1. hätäpainike</translation>
    </message>
    <message>
        <source>SMS text 2nd Panic Button</source>
        <translation>SMS-teksti, 2. hätäpainike</translation>
    </message>
    <message>
        <source>SMS text 3rd Panic Button</source>
        <translation>SMS-teksti, 3. hätäpainike</translation>
    </message>
    <message>
        <source>SMS text When AC power Goes off more than 30minutes</source>
        <translation>SMS-teksti, verkkovirta poissa yli 30 minuuttia</translation>
    </message>
    <message>
        <source>SMS text When AC Power goes on(Goes off more than 30minutes then goes on)</source>
        <translation>SMS-teksti, verkkovirta palaa</translation>
    </message>
    <message>
        <source>SMS text Backup Battery Low Voltage Alert</source>
        <translation>SMS-teksti, vara-akun alhainen jännite</translation>
    </message>
    <message>
        <source>SMS text Big Red SOS Button</source>
        <translation>SMS-teksti, iso punainen SOS-painike</translation>
    </message>
    <message>
        <source>SMS text Self-Checking Report</source>
        <translation>SMS-teksti, itsetestiraportti</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start hour</source>
        <translation>Valvontavyöhyke 1, alkutunti</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start minute</source>
        <translation>Valvontavyöhyke 1, alkuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start hour</source>
        <translation>Valvontavyöhyke 2, alkutunti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start minute</source>
        <translation>Valvontavyöhyke 2, alkuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start hour</source>
        <translation>Valvontavyöhyke 3, alkutunti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start minute</source>
        <translation>Valvontavyöhyke 3, alkuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start hour</source>
        <translation>Valvontavyöhyke 4, alkutunti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start minute</source>
        <translation>Valvontavyöhyke 4, alkuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end hour</source>
        <translation>Valvontavyöhyke 1, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end minute</source>
        <translation>Valvontavyöhyke 1, loppuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end hour</source>
        <translation>Valvontavyöhyke 2, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end minute</source>
        <translation>Valvontavyöhyke 2, loppuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end hour</source>
        <translation>Valvontavyöhyke 3, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end minute</source>
        <translation>Valvontavyöhyke 3, loppuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end hour</source>
        <translation>Valvontavyöhyke 4, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end minute</source>
        <translation>Valvontavyöhyke 4, loppuminuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, hour</source>
        <translation>Lääkemuistutus 1, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, minute</source>
        <translation>Lääkemuistutus 1, minuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, hour</source>
        <translation>Lääkemuistutus 2, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, minute</source>
        <translation>Lääkemuistutus 2, minuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, hour</source>
        <translation>Lääkemuistutus 3, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, minute</source>
        <translation>Lääkemuistutus 3, minuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, hour</source>
        <translation>Lääkemuistutus 4, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, minute</source>
        <translation>Lääkemuistutus 4, minuutti</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap, hours</source>
        <translation>Itsetestin väli, tuntia</translation>
    </message>
    <message>
        <source>Siren on any Watchdog Zone</source>
        <translation>Sireeni mistä tahansa valvontavyöhykkeestä</translation>
    </message>
    <message>
        <source>Siren on any 24Hrs Zone</source>
        <translation>Sireeni mistä tahansa 24 h -vyöhykkeestä</translation>
    </message>
    <message>
        <source>Siren on any Panic Button</source>
        <translation>Sireeni mistä tahansa hätäpainikkeesta</translation>
    </message>
</context>
<context>
    <name>HalfWrittenGuard</name>
    <message>
        <source>Unit Being Written</source>
        <translation>Laitetta kirjoitetaan</translation>
    </message>
    <message>
        <source>The unit is being written; stopping now leaves it incomplete.</source>
        <translation>Laitetta kirjoitetaan; pysäyttäminen nyt jättää sen keskeneräiseksi.</translation>
    </message>
    <message>
        <source>Stop writing and close the configurator?</source>
        <translation>Pysäytetäänkö kirjoitus ja suljetaan ohjelma?</translation>
    </message>
    <message>
        <source>Stop writing and write the unit again from the beginning?</source>
        <translation>Pysäytetäänkö kirjoitus ja kirjoitetaan laite uudelleen alusta?</translation>
    </message>
    <message>
        <source>Stop writing and read the unit instead?</source>
        <translation>Pysäytetäänkö kirjoitus ja luetaan laite sen sijaan?</translation>
    </message>
    <message>
        <source>Stop Writing</source>
        <translation>Pysäytä kirjoitus</translation>
    </message>
    <message>
        <source>Keep Writing</source>
        <translation>Jatka kirjoitusta</translation>
    </message>
    <message>
        <source>Port lost: unit only partly written, press Save Settings again</source>
        <translation>Portti katosi: laite vain osin kirjoitettu, paina Vie asetukset uudelleen</translation>
    </message>
    <message>
        <source>Unit only partly written: press Save Settings again</source>
        <translation>Laite vain osin kirjoitettu: paina Vie asetukset uudelleen</translation>
    </message>
    <message>
        <source>The download ended after the unit had taken %1 of %2 bytes%3. It now holds part of the new settings and part of the old: press Save Settings to write it again.</source>
        <translation>Kirjoitus päättyi, kun laite oli ottanut vastaan %1/%2 tavua%3. Laitteessa on nyt osa uusista ja osa vanhoista asetuksista: kirjoita se uudelleen painamalla Vie asetukset.</translation>
    </message>
    <message>
        <source>, and the port was lost</source>
        <translation>, ja portti katosi</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 bytes, not the 3,584 of a unit&apos;s settings</source>
        <translation>%1 tavua, ei laitteen asetusten 3 584 tavua</translation>
    </message>
    <message>
        <source>The register cannot be written: %1</source>
        <translation>Rekisteriin ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>%1: not added to the register: %2</source>
        <translation>%1: ei lisätty rekisteriin: %2</translation>
    </message>
    <message>
        <source>journal.csv, line %1</source>
        <translation>journal.csv, rivi %1</translation>
    </message>
    <message>
        <source>%1: not a whole journal line (%2)</source>
        <translation>%1: ei kokonainen lokirivi (%2)</translation>
    </message>
    <message>
        <source>cut short at the end</source>
        <translation>katkeaa lopussa</translation>
    </message>
    <message>
        <source>unreadable fields</source>
        <translation>lukukelvottomia kenttiä</translation>
    </message>
    <message>
        <source>%1: not a name a backup is given</source>
        <translation>%1: ei varmuuskopion nimi</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside: %2</source>
        <translation>%1 ei voi siirtää sivuun: %2</translation>
    </message>
    <message>
        <source>%1 is open in another program (the window, or a transfer): close it, then try again.</source>
        <translation>%1 on auki toisessa ohjelmassa (ikkunassa tai siirrossa): sulje se ja yritä sitten uudelleen.</translation>
    </message>
</context>
<context>
    <name>JournalChain</name>
    <message>
        <source>line 1 does not follow the header a journal starts with: it was edited, or the lines before it were removed</source>
        <translation>rivi 1 ei jatka otsikkoriviä, jolla loki alkaa: sitä on muutettu, tai sitä edeltävät rivit on poistettu</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: it repeats line %3, and was inserted</source>
        <translation>rivillä %1 ei ole rivin %2 SHA-256-tiivistettä: se toistaa riviä %3 ja on lisätty</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: line %3 was inserted (line %4 follows line %5)</source>
        <translation>rivillä %1 ei ole rivin %2 SHA-256-tiivistettä: rivi %3 on lisätty (rivi %4 jatkaa riviä %5)</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: lines %3 to %4 were inserted (line %5 follows line %6)</source>
        <translation>rivillä %1 ei ole rivin %2 SHA-256-tiivistettä: rivit %3–%4 on lisätty (rivi %5 jatkaa riviä %6)</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: line %3 was edited, or a line after it was removed</source>
        <translation>rivillä %1 ei ole rivin %2 SHA-256-tiivistettä: riviä %3 on muutettu, tai sen jälkeinen rivi on poistettu</translation>
    </message>
    <message>
        <source>Journal: none yet.</source>
        <translation>Loki: ei vielä lokia.</translation>
    </message>
    <message>
        <source>Journal: cannot be read: %1</source>
        <translation>Loki: ei voi lukea: %1</translation>
    </message>
    <message>
        <source>Journal: changed since it was written: %1.</source>
        <translation>Loki: muutettu kirjoittamisen jälkeen: %1.</translation>
    </message>
    <message>
        <source>Journal: %1 lines of an earlier version, not chained yet; the chain starts with the next transfer.</source>
        <translation>Loki: %1 riviä aiemmalta versiolta, ei vielä ketjutettu; ketju alkaa seuraavasta siirrosta.</translation>
    </message>
    <message>
        <source>Journal: whole, %1 lines, chained from line %2.</source>
        <translation>Loki: ehjä, %1 riviä, ketjutettu riviltä %2 alkaen.</translation>
    </message>
    <message>
        <source>line %1 does not carry the SHA-256 of line %2: it was inserted, or edited</source>
        <translation>rivillä %1 ei ole rivin %2 SHA-256-tiivistettä: se on lisätty tai sitä on muutettu</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automaattinen (järjestelmä)</translation>
    </message>
    <message>
        <source>The language changes when the configurator starts again.</source>
        <translation>Kieli vaihtuu, kun ohjelma käynnistetään uudelleen.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>root may open any device</source>
        <translation>root voi avata minkä tahansa laitteen</translation>
    </message>
    <message>
        <source>root may not read and write it: the system refuses root itself</source>
        <translation>root ei voi lukea eikä kirjoittaa sitä: järjestelmä estää rootin itsensä</translation>
    </message>
    <message>
        <source>%1 may read and write it</source>
        <translation>%1 voi lukea ja kirjoittaa sitä</translation>
    </message>
    <message>
        <source>%1 may not read and write it; member of %2: %3 the group database, %4 this program&apos;s groups</source>
        <translation>%1 ei voi lukea eikä kirjoittaa sitä; ryhmän %2 jäsen: ryhmätietokannassa %3, tämän ohjelman ryhmissä %4</translation>
    </message>
    <message>
        <source>in</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>not in</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>permission denied: %1 is %2 %3:%4,</source>
        <translation>käyttö estetty: %1 on %2 %3:%4,</translation>
    </message>
    <message>
        <source>yet this program runs as root, which needs neither to be its owner nor a member of a group: the system refuses root itself. A security policy (SELinux, AppArmor), a container without access to the device, or a read-only file system may stand in the way.</source>
        <translation>vaikka tämä ohjelma toimii rootina, joka ei tarvitse omistajuutta eikä ryhmän jäsenyyttä: järjestelmä estää rootin itsensä. Esteenä voi olla tietoturvakäytäntö (SELinux, AppArmor), säiliö, jolla ei ole pääsyä laitteeseen, tai vain luku -tiedostojärjestelmä.</translation>
    </message>
    <message>
        <source>so only its owner, %1, may read and write it.</source>
        <translation>joten vain sen omistaja %1 voi lukea ja kirjoittaa sitä.</translation>
    </message>
    <message>
        <source>Use it as %1, or have an administrator give a group (such as dialout) access to it.</source>
        <translation>Käytä sitä käyttäjänä %1 tai pyydä ylläpitäjää antamaan jollekin ryhmälle (kuten dialout) pääsy siihen.</translation>
    </message>
    <message>
        <source>so only %1 and the members of the group %2 may open it.</source>
        <translation>joten vain %1 ja ryhmän %2 jäsenet voivat avata sen.</translation>
    </message>
    <message>
        <source>%1 is not in %2: neither in the group database nor in this program&apos;s groups.</source>
        <translation>%1 ei kuulu ryhmään %2: ei ryhmätietokannassa eikä tämän ohjelman ryhmissä.</translation>
    </message>
    <message>
        <source>Fix: join the group (sudo usermod -aG %1 %2), then log out and in again: a new group takes effect only after logging in again.</source>
        <translation>Korjaus: liity ryhmään (sudo usermod -aG %1 %2), kirjaudu sitten ulos ja uudelleen sisään: uusi ryhmä tulee voimaan vasta uudelleenkirjautumisen jälkeen.</translation>
    </message>
    <message>
        <source>%1 is in %2 in the group database, but not in this program&apos;s groups: the group was joined after logging in.</source>
        <translation>%1 kuuluu ryhmään %2 ryhmätietokannassa, mutta ei tämän ohjelman ryhmissä: ryhmään liityttiin sisäänkirjautumisen jälkeen.</translation>
    </message>
    <message>
        <source>Fix: log out and in again (a new group takes effect only after logging in again).</source>
        <translation>Korjaus: kirjaudu ulos ja uudelleen sisään (uusi ryhmä tulee voimaan vasta uudelleenkirjautumisen jälkeen).</translation>
    </message>
    <message>
        <source>%1 is in %2 (in the group database%3), yet the system refuses: a security policy may stand in the way.</source>
        <translation>%1 kuuluu ryhmään %2 (ryhmätietokannassa%3), mutta järjestelmä estää silti: esteenä voi olla tietoturvakäytäntö.</translation>
    </message>
    <message>
        <source> and in this program&apos;s groups</source>
        <translation> ja tämän ohjelman ryhmissä</translation>
    </message>
    <message>
        <source>Without a group change, the Talvimo package&apos;s udev rule (%1, TAG+=&quot;uaccess&quot;) gives the person at the machine access to common USB-serial adapters</source>
        <translation>Ilman ryhmämuutosta Talvimo-paketin udev-sääntö (%1, TAG+=&quot;uaccess&quot;) antaa koneen ääressä olevalle henkilölle pääsyn yleisiin USB-sarjasovittimiin</translation>
    </message>
    <message>
        <source>; it is not installed here.</source>
        <translation>; sitä ei ole asennettu tähän koneeseen.</translation>
    </message>
    <message>
        <source>; it is installed, but %1 is no USB adapter.</source>
        <translation>; se on asennettu, mutta %1 ei ole USB-sovitin.</translation>
    </message>
    <message>
        <source>; it is installed, and acts for a user logged in at the machine itself (not over the network) once the adapter is plugged in again.</source>
        <translation>; se on asennettu ja toimii koneen ääreen (ei verkon yli) kirjautuneelle käyttäjälle, kun sovitin kytketään uudelleen.</translation>
    </message>
    <message>
        <source>This machine shows no serial devices: is the adapter plugged in?</source>
        <translation>Koneessa ei näy sarjalaitteita: onko sovitin kytketty?</translation>
    </message>
    <message>
        <source>The serial devices this machine has: %1.</source>
        <translation>Koneen sarjalaitteet: %1.</translation>
    </message>
    <message>
        <source>port</source>
        <translation>portti</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 tarkoittaa laitetta %2</translation>
    </message>
    <message>
        <source>in use: %1 (%2)</source>
        <translation>käytössä: %1 (%2)</translation>
    </message>
    <message>
        <source>. It is open in %1.</source>
        <translation>. Se on auki ohjelmassa %1.</translation>
    </message>
    <message>
        <source>%1 does not open: %2</source>
        <translation>%1 ei aukea: %2</translation>
    </message>
    <message>
        <source>no such device: %1</source>
        <translation>laitetta ei ole: %1</translation>
    </message>
    <message>
        <source> is a link to %1, which does not exist</source>
        <translation>, joka on linkki kohteeseen %1, jota ei ole</translation>
    </message>
    <message>
        <source>device</source>
        <translation>laite</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>puuttuu</translation>
    </message>
    <message>
        <source>%1, through the link %2</source>
        <translation>%1, linkin %2 kautta</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>laji</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>merkkilaite</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>kansio</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>tiedosto</translation>
    </message>
    <message>
        <source>not a serial device: %1 is %2.</source>
        <translation>ei sarjalaite: %1 on %2.</translation>
    </message>
    <message>
        <source>access</source>
        <translation>oikeudet</translation>
    </message>
    <message>
        <source>locks</source>
        <translation>lukot</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei yhtään</translation>
    </message>
    <message>
        <source>in use: %1: this program is using it (a transfer is under way).</source>
        <translation>käytössä: %1: tämä ohjelma käyttää sitä (siirto on käynnissä).</translation>
    </message>
    <message>
        <source>in use: %1: %2 %3. Let it finish, or close it, then try again.</source>
        <translation>käytössä: %1: %2 %3. Anna sen päättyä tai sulje se ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>no other program</source>
        <translation>ei muuta ohjelmaa</translation>
    </message>
    <message>
        <source> (%1 processes of other users not visible)</source>
        <translation> (%1 muiden käyttäjien prosessia ei näy)</translation>
    </message>
    <message>
        <source>open in</source>
        <translation>auki ohjelmassa</translation>
    </message>
    <message>
        <source>running: it probes a newly plugged adapter with AT commands and holds it for some seconds; wait a little after plugging in, or stop it (sudo systemctl stop ModemManager)</source>
        <translation>käynnissä: se kokeilee juuri kytkettyä sovitinta AT-komennoilla ja pitää sitä muutaman sekunnin; odota hetki kytkemisen jälkeen tai pysäytä se (sudo systemctl stop ModemManager)</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>ei käynnissä</translation>
    </message>
    <message>
        <source>
The port opens.
</source>
        <translation>
Portti aukeaa.
</translation>
    </message>
    <message>
        <source>The port does not open: </source>
        <translation>Portti ei aukea: </translation>
    </message>
    <message>
        <source>open</source>
        <translation>avaus</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>ei kokeiltu</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>ei: %1</translation>
    </message>
    <message>
        <source>this program (pid %1)</source>
        <translation>tämä ohjelma (pid %1)</translation>
    </message>
    <message>
        <source>, the far end of the pseudo-terminal</source>
        <translation>, näennäispäätteen toinen pää</translation>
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
        <translation>pitää sitä auki</translation>
    </message>
    <message>
        <source>is using it</source>
        <translation>käyttää sitä</translation>
    </message>
    <message>
        <source>holds its lock file %1</source>
        <translation>pitää sen lukkotiedostoa %1</translation>
    </message>
    <message>
        <source>This machine shows no serial ports: is the adapter plugged in?</source>
        <translation>Koneessa ei näy sarjaportteja: onko sovitin kytketty?</translation>
    </message>
    <message>
        <source>The ports this machine has: %1.</source>
        <translation>Koneen portit: %1.</translation>
    </message>
    <message>
        <source>its driver is not installed</source>
        <translation>sen ohjainta ei ole asennettu</translation>
    </message>
    <message>
        <source>Install the adapter&apos;s driver (from its maker, or through Windows Update), then unplug the adapter and plug it in again.</source>
        <translation>Asenna sovittimen ohjain (valmistajalta tai Windows Updaten kautta), irrota sitten sovitin ja kytke se uudelleen.</translation>
    </message>
    <message>
        <source>it is disabled</source>
        <translation>se on poistettu käytöstä</translation>
    </message>
    <message>
        <source>Enable it in the Device Manager.</source>
        <translation>Ota se käyttöön Laitehallinnassa.</translation>
    </message>
    <message>
        <source>its driver does not start it</source>
        <translation>sen ohjain ei käynnistä sitä</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it in again; if that does not help, install its driver again.</source>
        <translation>Irrota sovitin ja kytke se uudelleen; jos se ei auta, asenna sen ohjain uudelleen.</translation>
    </message>
    <message>
        <source>Windows refuses its driver, which is not signed</source>
        <translation>Windows hylkää sen ohjaimen, jota ei ole allekirjoitettu</translation>
    </message>
    <message>
        <source>Install a signed driver from the adapter&apos;s maker.</source>
        <translation>Asenna sovittimen valmistajalta allekirjoitettu ohjain.</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>sitä ei enää löydy</translation>
    </message>
    <message>
        <source>Plug the adapter in again.</source>
        <translation>Kytke sovitin uudelleen.</translation>
    </message>
    <message>
        <source>Windows reports problem %1 for it</source>
        <translation>Windows ilmoittaa siitä ongelmakoodin %1</translation>
    </message>
    <message>
        <source>The Device Manager says more about it; unplugging the adapter and plugging it in again often helps.</source>
        <translation>Laitehallinta kertoo siitä lisää; sovittimen irrottaminen ja uudelleen kytkeminen auttaa usein.</translation>
    </message>
    <message>
        <source>Windows has devices without a working driver, one of which may be the adapter: %1. %2</source>
        <translation>Windowsissa on laitteita, joiden ohjain ei toimi, ja yksi niistä voi olla sovitin: %1. %2</translation>
    </message>
    <message>
        <source>Windows grants a port to one program at a time and does not tell which program has it. Close the other programs that may use serial ports (a terminal program, another configurator, a modem or GPS tool), then try again.</source>
        <translation>Windows antaa portin vain yhdelle ohjelmalle kerrallaan eikä kerro, mikä ohjelma sitä pitää. Sulje muut ohjelmat, jotka voivat käyttää sarjaportteja (pääteohjelma, toinen asetusohjelma, modeemi- tai GPS-työkalu), ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>no such port: %1</source>
        <translation>porttia ei ole: %1</translation>
    </message>
    <message>
        <source>not a serial device: %1 opens, but is no serial port.</source>
        <translation>ei sarjalaite: %1 aukeaa, mutta se ei ole sarjaportti.</translation>
    </message>
    <message>
        <source>%1, not among the ports Windows lists</source>
        <translation>%1, ei Windowsin luettelemissa porteissa</translation>
    </message>
    <message>
        <source>driver</source>
        <translation>ohjain</translation>
    </message>
    <message>
        <source>working</source>
        <translation>toimii</translation>
    </message>
    <message>
        <source>the adapter does not work: %1. %2</source>
        <translation>sovitin ei toimi: %1. %2</translation>
    </message>
    <message>
        <source>this user may open it</source>
        <translation>tämä käyttäjä voi avata sen</translation>
    </message>
    <message>
        <source>this user may not open it</source>
        <translation>tämä käyttäjä ei voi avata sitä</translation>
    </message>
    <message>
        <source>permission denied: the port&apos;s driver lets only some users open %1, and this user is not one of them. Ask the administrator of this machine.</source>
        <translation>käyttö estetty: portin ohjain sallii vain tiettyjen käyttäjien avata portin %1, eikä tämä käyttäjä ole heidän joukossaan. Kysy tämän koneen ylläpitäjältä.</translation>
    </message>
    <message>
        <source>this program holds it</source>
        <translation>tämä ohjelma pitää sitä</translation>
    </message>
    <message>
        <source>another run of this program holds it</source>
        <translation>tämän ohjelman toinen käynnissä oleva kopio pitää sitä</translation>
    </message>
    <message>
        <source>in use: %1: another run of this program is using it for a transfer. Let it finish, or close it, then try again.</source>
        <translation>käytössä: %1: tämän ohjelman toinen käynnissä oleva kopio käyttää sitä siirtoon. Anna siirron päättyä tai sulje toinen kopio ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>not known: Windows does not tell which program has a port open</source>
        <translation>ei tiedossa: Windows ei kerro, mikä ohjelma pitää porttia auki</translation>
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
        <translation>sarjanumero %1</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>the data folder</source>
        <translation>datakansio</translation>
    </message>
    <message>
        <source>the cache folder</source>
        <translation>välimuistikansio</translation>
    </message>
    <message>
        <source>the backups folder</source>
        <translation>varmuuskopiokansio</translation>
    </message>
    <message>
        <source>the traces folder</source>
        <translation>jäljityskansio</translation>
    </message>
    <message>
        <source>the journal&apos;s folder</source>
        <translation>lokin kansio</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link, which personal data is never written through</source>
        <translation>%1 %2 on symbolinen linkki, eikä henkilötietoja koskaan kirjoiteta linkin kautta</translation>
    </message>
    <message>
        <source>%1 %2 belongs to user %3, not to you, and personal data is kept only in a folder of your own</source>
        <translation>%1 %2 kuuluu käyttäjälle %3 eikä nykyiselle käyttäjälle, ja henkilötietoja säilytetään vain omassa kansiossa</translation>
    </message>
    <message>
        <source>%1 %2 is a folder everyone keeps files in (its sticky bit is set), and personal data is kept only in a folder of your own</source>
        <translation>%1 %2 on kansio, johon kaikki voivat tallentaa tiedostoja (sen sticky-bitti on asetettu), ja henkilötietoja säilytetään vain omassa kansiossa</translation>
    </message>
    <message>
        <source>%1 %2 cannot be used: %3</source>
        <translation>%1 %2 ei ole käytettävissä: %3</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Settings file(*.sf)</source>
        <translation>Asetustiedosto(*.sf)</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Tiedostoon ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out (is the disk full?)</source>
        <translation>vain %1/%2 tavua kirjoitettiin (onko levy täynnä?)</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Tiedosto on vain luku -tilassa.</translation>
    </message>
    <message>
        <source>The text of %1 holds a line break or a NUL character, which a profile cannot keep.</source>
        <translation>Kentän %1 tekstissä on rivinvaihto tai NUL-merkki, jota profiili ei voi säilyttää.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Tiedostonimeä ei annettu.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Tiedostoa ei ole.</translation>
    </message>
    <message>
        <source>The name is a folder.</source>
        <translation>Nimi on kansio.</translation>
    </message>
    <message>
        <source>The name is no regular file (a pipe or a device).</source>
        <translation>Nimi ei ole tavallinen tiedosto (putki tai laite).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Tiedostoa ei voi lukea: %1</translation>
    </message>
    <message>
        <source>The file is larger than a profile can be (%1 MB).</source>
        <translation>Tiedosto on suurempi kuin profiili voi olla (%1 Mt).</translation>
    </message>
    <message>
        <source>The file starts as UTF-16 text but is no valid UTF-16.</source>
        <translation>Tiedosto alkaa UTF-16-tekstinä, mutta ei ole kelvollista UTF-16:ta.</translation>
    </message>
    <message>
        <source>The file is no text file: it holds NUL bytes or control characters (UTF-16 text needs its byte order mark).</source>
        <translation>Tiedosto ei ole tekstitiedosto: siinä on NUL-tavuja tai ohjausmerkkejä (UTF-16-teksti tarvitsee tavujärjestysmerkkinsä).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Tiedosto on tyhjä.</translation>
    </message>
    <message>
        <source>The file holds none of a profile&apos;s keys.</source>
        <translation>Tiedostossa ei ole yhtään profiilin avainta.</translation>
    </message>
</context>
<context>
    <name>Pruning</name>
    <message>
        <source>%1 more</source>
        <translation>%1 muuta</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ja %2</translation>
    </message>
    <message>
        <source>The backups folder keeps %1, and removed %2: its name sorts after backups it keeps (was the computer&apos;s clock set ahead when it was written?).</source>
        <translation>Varmuuskopiokansiossa säilytetään %1, ja siitä poistettiin %2: sen nimi lajittuu säilytettävien varmuuskopioiden jälkeen (oliko tietokoneen kello edellä, kun se kirjoitettiin?).</translation>
    </message>
    <message>
        <source>The traces folder keeps %1, and removed %2: its name sorts after traces it keeps (was the computer&apos;s clock set ahead when it was written?).</source>
        <translation>Jäljityskansiossa säilytetään %1, ja siitä poistettiin %2: sen nimi lajittuu säilytettävien jäljitysten jälkeen (oliko tietokoneen kello edellä, kun se kirjoitettiin?).</translation>
    </message>
    <message>
        <source>The backups folder keeps %1, and removed %2 backups, %3: their names sort after backups it keeps (was the computer&apos;s clock set ahead when they were written?).</source>
        <translation>Varmuuskopiokansiossa säilytetään %1, ja siitä poistettiin %2 varmuuskopiota, %3: niiden nimet lajittuvat säilytettävien varmuuskopioiden jälkeen (oliko tietokoneen kello edellä, kun ne kirjoitettiin?).</translation>
    </message>
    <message>
        <source>The traces folder keeps %1, and removed %2 traces, %3: their names sort after traces it keeps (was the computer&apos;s clock set ahead when they were written?).</source>
        <translation>Jäljityskansiossa säilytetään %1, ja siitä poistettiin %2 jäljitystä, %3: niiden nimet lajittuvat säilytettävien jäljitysten jälkeen (oliko tietokoneen kello edellä, kun ne kirjoitettiin?).</translation>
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
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tallenna kaikki</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Kyllä k&amp;aikkiin</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>E&amp;i kaikkiin</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>there is no data folder.</source>
        <translation>datakansiota ei ole.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Qt:n SQLite-ajuria ei ole asennettu.</translation>
    </message>
    <message>
        <source>The register %1 was written by a newer version of Talvimo (its schema %2; this version knows %3): it is read, never changed.</source>
        <translation>Rekisterin %1 on kirjoittanut Talvimon uudempi versio (sen skeema %2; tämä versio tuntee %3): sitä luetaan, mutta ei koskaan muuteta.</translation>
    </message>
    <message>
        <source>the register is not open.</source>
        <translation>rekisteri ei ole auki.</translation>
    </message>
    <message>
        <source>no setting is called &quot;%1&quot;.</source>
        <translation>mikään asetus ei ole nimeltään &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the register knows no unit %1.</source>
        <translation>rekisteri ei tunne laitetta %1.</translation>
    </message>
    <message>
        <source>The unit register was not updated: %1 The transfer, its backup and journal line are kept; the next start (or talvimo register import) brings the register up to date.</source>
        <translation>Laiterekisteriä ei päivitetty: %1 Siirto, sen varmuuskopio ja lokirivi on säilytetty; seuraava käynnistys (tai talvimo register import) päivittää rekisterin.</translation>
    </message>
    <message>
        <source>there is no data folder: %1.</source>
        <translation>datakansiota ei ole: %1.</translation>
    </message>
</context>
<context>
    <name>RegisterSync</name>
    <message>
        <source>The register on this laptop cannot be written (%1). Nothing is lost: the server keeps the events and the next sync fetches them; talvimo register import makes the register again from the backups and the journal if it stays broken.</source>
        <translation>Tämän kannettavan rekisteriin ei voi kirjoittaa (%1). Mitään ei menetetä: palvelin säilyttää tapahtumat ja seuraava synkronointi hakee ne; talvimo register import tekee rekisterin uudelleen varmuuskopioista ja lokista, jos se pysyy rikki.</translation>
    </message>
    <message>
        <source>The team register on %1 is of an older version (its schema %2) that cannot take erasures: the events of erased units stay on the server, and other laptops keep them. Its keeper runs team-register.sql of this version once more, which brings it forward; the erasures wait on this laptop until then.</source>
        <translation>Tiimirekisteri palvelimella %1 on vanhempaa versiota (sen skeema %2), joka ei osaa ottaa vastaan poistoja: poistettujen laitteiden tapahtumat jäävät palvelimelle, ja muut kannettavat säilyttävät ne. Ylläpitäjä ajaa tämän version tiedoston team-register.sql vielä kerran, mikä päivittää sen; poistot odottavat tällä kannettavalla siihen asti.</translation>
    </message>
</context>
<context>
    <name>Retention</name>
    <message>
        <source>The setting %1=%2 in %3 is no whole number from 1 to %4; %5 counts.</source>
        <translation>Asetus %1=%2 tiedostossa %3 ei ole kokonaisluku väliltä 1–%4; käytetään arvoa %5.</translation>
    </message>
    <message>
        <source>each unit&apos;s first and newest backup</source>
        <translation>kunkin laitteen ensimmäinen ja uusin varmuuskopio</translation>
    </message>
    <message>
        <source>each unit&apos;s first backup and its newest %1</source>
        <translation>kunkin laitteen ensimmäinen varmuuskopio ja sen %1 uusinta</translation>
    </message>
    <message>
        <source>the traces of the last day</source>
        <translation>viimeisen vuorokauden jäljitykset</translation>
    </message>
    <message>
        <source>the traces of the last %1 days</source>
        <translation>viimeisten %1 vuorokauden jäljitykset</translation>
    </message>
</context>
<context>
    <name>SerialTrace</name>
    <message>
        <source>no free name in %1</source>
        <translation>kansiossa %1 ei ole vapaata nimeä</translation>
    </message>
    <message>
        <source>The trace was not kept: %1</source>
        <translation>Jäljitystä ei säilytetty: %1</translation>
    </message>
    <message>
        <source>The trace was not kept whole: %1</source>
        <translation>Jäljitystä ei säilytetty kokonaan: %1</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>SHA-256 of the settings</source>
        <translation>Asetusten SHA-256</translation>
    </message>
    <message>
        <source>SHA-256 without the password</source>
        <translation>SHA-256 ilman salasanaa</translation>
    </message>
    <message>
        <source>Talvimo settings sheet</source>
        <translation>Talvimon asetuslomake</translation>
    </message>
    <message>
        <source>Talvimo settings sheet %1</source>
        <translation>Talvimon asetuslomake %1</translation>
    </message>
    <message>
        <source>Talvimo Settings Sheet</source>
        <translation>Talvimon asetuslomake</translation>
    </message>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-numero</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ei mitään)</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Asiakas</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päiväys</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>Only the values that differ from the factory settings are listed (%1 of %2), each marked %3.</source>
        <translation>Vain tehdasasetuksista poikkeavat arvot luetellaan (%1/%2), kukin merkittynä %3.</translation>
    </message>
    <message>
        <source>%3 marks a value that differs from the factory settings (%1 of %2 do).</source>
        <translation>%3 merkitsee arvon, joka poikkeaa tehdasasetuksesta (%1/%2 poikkeaa).</translation>
    </message>
    <message>
        <source> Texts are in quotes, as the unit holds them.</source>
        <translation> Tekstit ovat lainausmerkeissä, kuten laite ne säilyttää.</translation>
    </message>
    <message>
        <source> The password is not shown.</source>
        <translation> Salasanaa ei näytetä.</translation>
    </message>
    <message>
        <source>Every value is the factory setting.</source>
        <translation>Kaikki arvot ovat tehdasasetuksia.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>sivu %1/%2</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Tiedostoon ei voi kirjoittaa: %1</translation>
    </message>
</context>
<context>
    <name>SettingsSource</name>
    <message>
        <source>An empty SOURCE names nothing.</source>
        <translation>Tyhjä LÄHDE ei nimeä mitään.</translation>
    </message>
    <message>
        <source>&quot;port:&quot; needs a device, e.g. port:/dev/ttyUSB0 or port:com1.</source>
        <translation>&quot;port:&quot; tarvitsee laitteen, esim. port:/dev/ttyUSB0 tai port:com1.</translation>
    </message>
    <message>
        <source>&quot;file:&quot; needs a file name.</source>
        <translation>&quot;file:&quot; tarvitsee tiedostonimen.</translation>
    </message>
    <message>
        <source>%1 is neither a profile (none of a profile&apos;s keys is in it) nor an image of the unit&apos;s 3,584 bytes (it has %2).</source>
        <translation>%1 ei ole profiili (siinä ei ole yhtään profiilin avainta) eikä laitteen 3 584 tavun kuva (siinä on %2).</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 tavu</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no SOURCE: give a profile (.sf), an image file of 3,584 bytes, port:DEVICE or unit:SIM.</source>
        <translation>&quot;%1&quot; ei ole LÄHDE: anna profiili (.sf), 3 584 tavun kuvatiedosto, port:LAITE tai unit:SIM.</translation>
    </message>
</context>
<context>
    <name>SheetActions</name>
    <message>
        <source>Print Settings Sheet…</source>
        <translation>Tulosta asetuslomake…</translation>
    </message>
    <message>
        <source>Save Settings Sheet as PDF…</source>
        <translation>Tallenna asetuslomake PDF:nä…</translation>
    </message>
    <message>
        <source>Print Settings Sheet</source>
        <translation>Tulosta asetuslomake</translation>
    </message>
    <message>
        <source>Changed Values Only</source>
        <translation>Vain muutetut arvot</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Näytä salasana</translation>
    </message>
    <message>
        <source>Save Settings Sheet as PDF</source>
        <translation>Tallenna asetuslomake PDF:nä</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>PDF-asiakirja(*.pdf)</translation>
    </message>
    <message>
        <source>Changed values only</source>
        <translation>Vain muutetut arvot</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Näytä salasana</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Paperi:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedote</translation>
    </message>
    <message>
        <source>Sheet Not Saved</source>
        <translation>Lomaketta ei tallennettu</translation>
    </message>
</context>
<context>
    <name>TLamp</name>
    <message>
        <source>Line active</source>
        <translation>Linjalla liikennettä</translation>
    </message>
    <message>
        <source>Line quiet</source>
        <translation>Linja hiljaa</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Portti auki</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Portti suljettu</translation>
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
        <translation>Sarjaportin tila</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Tiedonsiirto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedote</translation>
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
        <translation>&quot;%1&quot; ei ole PostgreSQL-osoite, kuten postgresql://installer@registry.example/care.</translation>
    </message>
    <message>
        <source>The address holds a password, which the settings would keep in the clear: put it in ~/.pgpass (or use a client certificate) and leave it out of the address.</source>
        <translation>Osoitteessa on salasana, jonka asetukset säilyttäisivät selväkielisenä: laita se tiedostoon ~/.pgpass (tai käytä asiakasvarmennetta) ja jätä se pois osoitteesta.</translation>
    </message>
    <message>
        <source>The value of %1 in the address may not hold blanks, quotes or semicolons.</source>
        <translation>Osoitteen kohdan %1 arvossa ei saa olla välilyöntejä, lainausmerkkejä eikä puolipisteitä.</translation>
    </message>
    <message>
        <source>The address holds &quot;%1&quot;, which is none of: host, port, user, dbname, %2.</source>
        <translation>Osoitteessa on &quot;%1&quot;, joka ei ole mikään näistä: host, port, user, dbname, %2.</translation>
    </message>
    <message>
        <source>The address names no database: postgresql://USER@HOST/DATABASE.</source>
        <translation>Osoite ei nimeä tietokantaa: postgresql://KÄYTTÄJÄ@PALVELIN/TIETOKANTA.</translation>
    </message>
</context>
<context>
    <name>TeamMark</name>
    <message>
        <source>1 event of this laptop waits to be sent to the team register.</source>
        <translation>1 tämän kannettavan tapahtuma odottaa lähetystä tiimirekisteriin.</translation>
    </message>
    <message>
        <source>%1 events of this laptop wait to be sent to the team register.</source>
        <translation>%1 tämän kannettavan tapahtumaa odottaa lähetystä tiimirekisteriin.</translation>
    </message>
    <message>
        <source>The team register has every event of this laptop.</source>
        <translation>Tiimirekisterissä on kaikki tämän kannettavan tapahtumat.</translation>
    </message>
    <message>
        <source>A sync is under way.</source>
        <translation>Synkronointi on käynnissä.</translation>
    </message>
    <message>
        <source>The last sync did not go through: %1</source>
        <translation>Viimeisin synkronointi ei onnistunut: %1</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Viimeisin synkronointi: %1.</translation>
    </message>
    <message>
        <source>Team register</source>
        <translation>Tiimirekisteri</translation>
    </message>
</context>
<context>
    <name>TeamRegisterDialog</name>
    <message>
        <source>Sync Now</source>
        <translation>Synkronoi nyt</translation>
    </message>
    <message>
        <source>Team Register</source>
        <translation>Tiimirekisteri</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Osoite:</translation>
    </message>
    <message>
        <source>Address of the team register</source>
        <translation>Tiimirekisterin osoite</translation>
    </message>
    <message>
        <source>The team&apos;s register on a PostgreSQL server, which every installer&apos;s laptop sends its transfers to and fetches the others&apos; from. The password never goes here: put it in ~/.pgpass, or use a client certificate. A server that is not this computer is reached with TLS and its certificate checked.</source>
        <translation>Tiimin rekisteri PostgreSQL-palvelimella: jokaisen asentajan kannettava lähettää sinne siirtonsa ja hakee sieltä muiden siirrot. Salasana ei koskaan tule tähän: laita se tiedostoon ~/.pgpass tai käytä asiakasvarmennetta. Muuhun kuin tähän tietokoneeseen otetaan yhteys TLS:llä ja sen varmenne tarkistetaan.</translation>
    </message>
    <message>
        <source>TALVIMO_REGISTER_URL sets the address while it is set.</source>
        <translation>TALVIMO_REGISTER_URL määrää osoitteen niin kauan kuin se on asetettu.</translation>
    </message>
    <message>
        <source>No team register is set: this laptop&apos;s register is its own.</source>
        <translation>Tiimirekisteriä ei ole asetettu: tämän kannettavan rekisteri on sen oma.</translation>
    </message>
    <message>
        <source>1 event of this laptop waits to be sent.</source>
        <translation>1 tämän kannettavan tapahtuma odottaa lähetystä.</translation>
    </message>
    <message>
        <source>%1 events of this laptop wait to be sent.</source>
        <translation>%1 tämän kannettavan tapahtumaa odottaa lähetystä.</translation>
    </message>
    <message>
        <source>A sync is under way.</source>
        <translation>Synkronointi on käynnissä.</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Viimeisin synkronointi: %1.</translation>
    </message>
    <message>
        <source>No sync has gone through yet.</source>
        <translation>Yksikään synkronointi ei ole vielä onnistunut.</translation>
    </message>
</context>
<context>
    <name>TeamSearch</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt6sql6-psql)</source>
        <translation>Qt:n PostgreSQL-ajuria ei ole asennettu (paketti libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>%1 could not be reached safely: its certificate is not one this laptop trusts (%2)</source>
        <translation>palvelimeen %1 ei saatu turvallista yhteyttä: sen varmenne ei ole sellainen, johon tämä kannettava luottaa (%2)</translation>
    </message>
    <message>
        <source>%1 refused the login of %2 (%3)</source>
        <translation>%1 torjui käyttäjän %2 kirjautumisen (%3)</translation>
    </message>
    <message>
        <source>%1 holds no team register that %2 may use (%3)</source>
        <translation>palvelimella %1 ei ole tiimirekisteriä, jota %2 saa käyttää (%3)</translation>
    </message>
    <message>
        <source>the team register on %1 was set up by a newer version of Talvimo: update Talvimo on this laptop</source>
        <translation>tiimirekisterin palvelimella %1 on luonut Talvimon uudempi versio: päivitä Talvimo tällä kannettavalla</translation>
    </message>
    <message>
        <source>the connection to %1 broke (%2)</source>
        <translation>yhteys palvelimeen %1 katkesi (%2)</translation>
    </message>
    <message>
        <source>%1 did not answer in time (%2)</source>
        <translation>%1 ei vastannut ajoissa (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation>palvelimeen %1 ei saada yhteyttä (%2)</translation>
    </message>
    <message>
        <source>the team register on %1 was set up by an older version of Talvimo (its schema %2), which cannot search: its keeper runs team-register.sql of this version once more</source>
        <translation>tiimirekisterin palvelimella %1 on luonut Talvimon vanhempi versio (sen skeema %2), joka ei osaa hakea: ylläpitäjä ajaa tämän version tiedoston team-register.sql vielä kerran</translation>
    </message>
    <message>
        <source>the transfers that wait on this laptop could not be sent to it first: %1</source>
        <translation>tällä kannettavalla odottavia siirtoja ei voitu lähettää sille ensin: %1</translation>
    </message>
    <message>
        <source>the team register knows no unit %1.</source>
        <translation>tiimirekisteri ei tunne laitetta %1.</translation>
    </message>
    <message>
        <source>%1 cannot search every transfer yet: what earlier versions or laptops of another country sent is still to be read, which talvimo register sync does</source>
        <translation>%1 ei vielä pysty hakemaan kaikista siirroista: aiempien versioiden tai toisen maan kannettavien lähettämät siirrot on vielä luettava, minkä talvimo register sync tekee</translation>
    </message>
</context>
<context>
    <name>TeamServer</name>
    <message>
        <source>The team register&apos;s server %1 did not answer in time (%2). The events wait on this laptop and go at the next sync.</source>
        <translation>Tiimirekisterin palvelin %1 ei vastannut ajoissa (%2). Tapahtumat odottavat tällä kannettavalla ja lähtevät seuraavassa synkronoinnissa.</translation>
    </message>
    <message>
        <source>The connection to the team register&apos;s server %1 broke (%2). What the server had not confirmed is sent again at the next sync: nothing is lost or doubled.</source>
        <translation>Yhteys tiimirekisterin palvelimeen %1 katkesi (%2). Mitä palvelin ei ollut vahvistanut, lähetetään uudelleen seuraavassa synkronoinnissa: mitään ei menetetä eikä kahdenneta.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 refused the login of %2 (%3). Check the password in ~/.pgpass, or the client certificate, with whoever keeps the server. The events wait on this laptop.</source>
        <translation>Tiimirekisterin palvelin %1 torjui käyttäjän %2 kirjautumisen (%3). Tarkista salasana tiedostossa ~/.pgpass tai asiakasvarmenne palvelimen ylläpitäjän kanssa. Tapahtumat odottavat tällä kannettavalla.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 could not be reached safely (%2). Its certificate must be one this laptop trusts (sslrootcert= in the address, or ~/.postgresql/root.crt). The events wait on this laptop.</source>
        <translation>Tiimirekisterin palvelimeen %1 ei saatu turvallista yhteyttä (%2). Sen varmenteen on oltava sellainen, johon tämä kannettava luottaa (sslrootcert= osoitteessa tai ~/.postgresql/root.crt). Tapahtumat odottavat tällä kannettavalla.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 holds no team register that %2 may use (%3). Its keeper sets it up with team-register.sql. The events wait on this laptop.</source>
        <translation>Tiimirekisterin palvelimella %1 ei ole tiimirekisteriä, jota %2 saa käyttää (%3). Ylläpitäjä luo sen tiedostolla team-register.sql. Tapahtumat odottavat tällä kannettavalla.</translation>
    </message>
    <message>
        <source>The team register&apos;s server %1 cannot be reached (%2). The events wait on this laptop and go at the next sync; nothing is lost.</source>
        <translation>Tiimirekisterin palvelimeen %1 ei saada yhteyttä (%2). Tapahtumat odottavat tällä kannettavalla ja lähtevät seuraavassa synkronoinnissa; mitään ei menetetä.</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt6sql6-psql): the team register cannot be reached. The events wait on this laptop.</source>
        <translation>Qt:n PostgreSQL-ajuria ei ole asennettu (paketti libqt6sql6-psql): tiimirekisteriin ei saada yhteyttä. Tapahtumat odottavat tällä kannettavalla.</translation>
    </message>
    <message>
        <source>its table meta holds no schema or id</source>
        <translation>sen meta-taulussa ei ole skeemaa eikä tunnistetta</translation>
    </message>
    <message>
        <source>The team register on %1 was set up by a newer version of Talvimo (its schema %2; this version knows %3). Nothing was sent or fetched: update Talvimo on this laptop. The events wait here.</source>
        <translation>Tiimirekisterin palvelimella %1 on luonut Talvimon uudempi versio (sen skeema %2; tämä versio tuntee %3). Mitään ei lähetetty eikä haettu: päivitä Talvimo tällä kannettavalla. Tapahtumat odottavat täällä.</translation>
    </message>
</context>
<context>
    <name>TeamSync</name>
    <message>
        <source>The talvimo tool, which sends and fetches the team register&apos;s events, is not installed beside this program.</source>
        <translation>talvimo-työkalua, joka lähettää ja hakee tiimirekisterin tapahtumat, ei ole asennettu tämän ohjelman rinnalle.</translation>
    </message>
    <message>
        <source>The sync with the team register stopped.</source>
        <translation>Synkronointi tiimirekisterin kanssa pysähtyi.</translation>
    </message>
    <message>
        <source>The talvimo tool could not be started: %1</source>
        <translation>talvimo-työkalua ei voitu käynnistää: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_mset</name>
    <message>
        <source>Information</source>
        <translation>Tiedote</translation>
    </message>
    <message>
        <source>Profile Not Saved</source>
        <translation>Profiilia ei tallennettu</translation>
    </message>
    <message>
        <source>Profile Not Loaded</source>
        <translation>Profiilia ei ladattu</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>More commands. F10 or Alt+T opens them.</source>
        <translation>Lisää komentoja. F10 tai Alt+T avaa ne.</translation>
    </message>
    <message>
        <source>Tools ▾</source>
        <translation>Työkalut ▾</translation>
    </message>
    <message>
        <source>More commands (F10)</source>
        <translation>Lisää komentoja (F10)</translation>
    </message>
    <message>
        <source>Units…</source>
        <translation>Laitteet…</translation>
    </message>
    <message>
        <source>Diagnose Port…</source>
        <translation>Tutki porttia…</translation>
    </message>
    <message>
        <source>Open Traces Folder</source>
        <translation>Avaa jäljityskansio</translation>
    </message>
    <message>
        <source>About Talvimo Configurator</source>
        <translation>Tietoja: Talvimo Configurator</translation>
    </message>
    <message>
        <source>Team Register…</source>
        <translation>Tiimirekisteri…</translation>
    </message>
    <message>
        <source>Program Many Units…</source>
        <translation>Ohjelmoi monta laitetta…</translation>
    </message>
</context>
<context>
    <name>TraceFolder</name>
    <message>
        <source>Traces the folder no longer keeps could not be removed: %1.</source>
        <translation>Jäljityksiä, joita kansiossa ei enää säilytetä, ei voitu poistaa: %1.</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Transfer progress</source>
        <translation>Siirron eteneminen</translation>
    </message>
    <message>
        <source>Writing %p %</source>
        <translation>Kirjoitetaan %p %</translation>
    </message>
    <message>
        <source>Reading %p %</source>
        <translation>Luetaan %p %</translation>
    </message>
</context>
<context>
    <name>TransferRecorder</name>
    <message>
        <source>the system names no %1 folder for this user, and %2 is not set</source>
        <translation>järjestelmä ei nimeä tälle käyttäjälle %1-kansiota, eikä %2 ole asetettu</translation>
    </message>
    <message>
        <source>its profile %1 was not written: %2</source>
        <translation>sen profiilia %1 ei kirjoitettu: %2</translation>
    </message>
    <message>
        <source>there is no data folder (%1).</source>
        <translation>datakansiota ei ole (%1).</translation>
    </message>
    <message>
        <source>The backup was not saved: %1</source>
        <translation>Varmuuskopiota ei tallennettu: %1</translation>
    </message>
    <message>
        <source>The backup&apos;s image was saved, but %1</source>
        <translation>Varmuuskopion kuva tallennettiin, mutta %1</translation>
    </message>
    <message>
        <source>The journal was not written: %1</source>
        <translation>Lokia ei kirjoitettu: %1</translation>
    </message>
    <message>
        <source>There is no backups folder.</source>
        <translation>Varmuuskopiokansiota ei ole.</translation>
    </message>
    <message>
        <source>The backups folder %1 cannot be used: %2</source>
        <translation>Varmuuskopiokansiota %1 ei voi käyttää: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Kansiota %1 ei voi käyttää: %2</translation>
    </message>
    <message>
        <source>Backups the folder no longer keeps could not be removed: %1.</source>
        <translation>Varmuuskopioita, joita kansiossa ei enää säilytetä, ei voitu poistaa: %1.</translation>
    </message>
</context>
<context>
    <name>UnitText</name>
    <message>
        <source>Com Is Error</source>
        <translation>Porttivirhe</translation>
    </message>
    <message>
        <source>Com Is Close</source>
        <translation>Portti suljettu</translation>
    </message>
    <message>
        <source>Connecting device....</source>
        <translation>Yhdistetään laitteeseen....</translation>
    </message>
    <message>
        <source>UpLoading....</source>
        <translation>Luetaan....</translation>
    </message>
    <message>
        <source>DownLoad Success</source>
        <translation>Kirjoitus onnistui</translation>
    </message>
    <message>
        <source>UpLoad Success</source>
        <translation>Luku onnistui</translation>
    </message>
    <message>
        <source>Command Over Time</source>
        <translation>Komento aikakatkaistiin</translation>
    </message>
    <message>
        <source>success</source>
        <translation>onnistui</translation>
    </message>
    <message>
        <source>port error</source>
        <translation>porttivirhe</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>pysäytetty</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>ei vastausta</translation>
    </message>
    <message>
        <source>verify failed</source>
        <translation>tarkistus epäonnistui</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Load into Window</source>
        <translation>Lataa ikkunaan</translation>
    </message>
    <message>
        <source>Compare with Window</source>
        <translation>Vertaa ikkunaan</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Search any setting, or a telephone number</source>
        <translation>Hae mistä tahansa asetuksesta tai puhelinnumerolla</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM-numero</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nimiö</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Viimeisin siirto</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>Half-written</source>
        <translation>Puoliksi kirjoitettu</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vanha</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>The register cannot be opened: %1</source>
        <translation>Rekisteriä ei voi avata: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>, half-written</source>
        <translation>, puoliksi kirjoitettu</translation>
    </message>
    <message>
        <source>, batch: %1</source>
        <translation>, sarja-ajo: %1</translation>
    </message>
    <message>
        <source>, by %1</source>
        <translation>, tekijä %1</translation>
    </message>
    <message>
        <source>the first settings known</source>
        <translation>ensimmäiset tunnetut asetukset</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation>Ei ladattu</translation>
    </message>
    <message>
        <source>The unit&apos;s settings were not loaded: %1</source>
        <translation>Laitteen asetuksia ei ladattu: %1</translation>
    </message>
    <message>
        <source>The unit</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Erase This Unit&apos;s Records…</source>
        <translation>Poista laitteen tiedot…</translation>
    </message>
    <message>
        <source>Not Erased</source>
        <translation>Ei poistettu</translation>
    </message>
    <message>
        <source>Erase This Unit&apos;s Records</source>
        <translation>Poista laitteen tiedot</translation>
    </message>
    <message>
        <source>Erase every record of unit %1?

Its backups, the serial traces that hold its number and its rows in the register are removed; its journal lines keep only the time, direction and outcome. Profiles saved elsewhere stay. This cannot be undone.</source>
        <translation>Poistetaanko laitteen %1 kaikki tiedot?

Sen varmuuskopiot, sen numeron sisältävät sarjaliikenteen jäljitykset ja sen rivit laiterekisterissä poistetaan; sen lokiriveistä jää vain aika, suunta ja tulos. Muualle tallennetut profiilit säilyvät. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Unit&apos;s Records Erased</source>
        <translation>Laitteen tiedot poistettu</translation>
    </message>
    <message>
        <source>The talvimo tool could not be started: %1</source>
        <translation>talvimo-työkalua ei voitu käynnistää: %1</translation>
    </message>
    <message>
        <source>The search on the team server stopped.</source>
        <translation>Haku tiimirekisterin palvelimelta keskeytyi.</translation>
    </message>
    <message>
        <source>Searched on the team server: every installer&apos;s transfers.</source>
        <translation>Haettu tiimirekisterin palvelimelta: kaikkien asentajien siirrot.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register, as of the last sync at %1.</source>
        <translation>Haettu tämän kannettavan rekisteristä viimeisimmän synkronoinnin (%1) tilanteen mukaan.</translation>
    </message>
    <message>
        <source>Searched on this laptop&apos;s register only: it has not synced with the team server yet.</source>
        <translation>Haettu vain tämän kannettavan rekisteristä: se ei ole vielä synkronoinut tiimirekisterin kanssa.</translation>
    </message>
    <message>
        <source>Searching the team server…</source>
        <translation>Haetaan tiimirekisterin palvelimelta…</translation>
    </message>
    <message>
        <source>The team server could not be searched (the reason shows when the mouse rests here).</source>
        <translation>Tiimirekisterin palvelimelta ei voitu hakea (syy näkyy, kun hiiri pysähtyy tähän).</translation>
    </message>
    <message>
        <source>This unit&apos;s transfers reach this laptop&apos;s register with the next sync.</source>
        <translation>Tämän laitteen siirrot tulevat tämän kannettavan rekisteriin seuraavassa synkronoinnissa.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s history on the team server…</source>
        <translation>Luetaan laitteen historiaa tiimirekisterin palvelimelta…</translation>
    </message>
    <message>
        <source>This unit&apos;s settings and records reach this laptop&apos;s register with the next sync.</source>
        <translation>Tämän laitteen asetukset ja tiedot tulevat tämän kannettavan rekisteriin seuraavassa synkronoinnissa.</translation>
    </message>
</context>
<context>
    <name>WindowRecords</name>
    <message>
        <source>Verify Unit</source>
        <translation>Tarkista laite</translation>
    </message>
    <message>
        <source>The unit</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Compare with Profile</source>
        <translation>Vertaa profiiliin</translation>
    </message>
    <message>
        <source>Settings file(*.sf)</source>
        <translation>Asetustiedosto(*.sf)</translation>
    </message>
    <message>
        <source>Settings image(*.bin)</source>
        <translation>Asetuskuva(*.bin)</translation>
    </message>
    <message>
        <source>All files(*)</source>
        <translation>Kaikki tiedostot(*)</translation>
    </message>
    <message>
        <source>Compare with Profile…</source>
        <translation>Vertaa profiiliin…</translation>
    </message>
    <message>
        <source>Recent Profiles</source>
        <translation>Viimeisimmät profiilit</translation>
    </message>
    <message>
        <source>Back up the unit before writing</source>
        <translation>Varmuuskopioi laite ennen kirjoitusta</translation>
    </message>
    <message>
        <source>Save Settings first reads the unit into a backup, and writes only once it is kept.</source>
        <translation>Vie asetukset lukee ensin laitteen varmuuskopioksi ja kirjoittaa vasta, kun se on tallessa.</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Avaa varmuuskopiokansio</translation>
    </message>
    <message>
        <source>A transfer is under way. Wait until it ends, or press Stop first.</source>
        <translation>Siirto on käynnissä. Odota sen päättymistä tai paina ensin Pysäytä.</translation>
    </message>
    <message>
        <source>The file cannot be compared.</source>
        <translation>Tiedostoa ei voi verrata.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedote</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ei mitään)</translation>
    </message>
    <message>
        <source>Clear Recent Profiles</source>
        <translation>Tyhjennä viimeisimmät profiilit</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>Profiilia %1 ei enää ole.</translation>
    </message>
    <message>
        <source>There is no backups folder, and none can be made.</source>
        <translation>Varmuuskopiokansiota ei ole, eikä sellaista voi tehdä.</translation>
    </message>
    <message>
        <source>The backups folder %1 could not be opened.</source>
        <translation>Varmuuskopiokansiota %1 ei voitu avata.</translation>
    </message>
    <message>
        <source>The unit&apos;s settings could not be backed up, so nothing was written to the unit.</source>
        <translation>Laitteen asetuksia ei voitu varmuuskopioida, joten laitteeseen ei kirjoitettu mitään.</translation>
    </message>
</context>
<context>
    <name>frm_mset</name>
    <message>
        <source>Talvimo Configurator Ver1.00</source>
        <translation>Talvimo Configurator Versio 1.00</translation>
    </message>
    <message>
        <source>Tips: 1. The SMS Contents Max. 63 Characters, when the event activated, will send the SMS to all SMS Alert Numbers and dial the  Alarm Dial Numbers one by one for 3  times if nobody </source>
        <translation>Vihjeitä: 1. SMS-teksti enint. 63 merkkiä. Kun tapahtuma laukeaa, SMS lähtee kaikkiin SMS-hälytysnumeroihin ja hälytyssoittonumeroihin soitetaan vuorotellen 3 kertaa, jos kukaan ei</translation>
    </message>
    <message>
        <source>answer the  calling. if any Alarm Dial Number answered it, the unit will create two way voice communication and not call the others  any more.</source>
        <translation>vastaa. Jos joku hälytyssoittonumero vastaa, laite avaa kaksisuuntaisen puheyhteyden eikä soita enää muille.</translation>
    </message>
    <message>
        <source>2. The Self-Checking Report SMS and External power status condition  SMS will only send to the SMS Alert No.1,  will not dial any numbers.</source>
        <translation>2. Itsetestiraportin SMS ja ulkoisen virran tilan SMS lähtevät vain SMS-hälytysnumeroon 1; mihinkään numeroon ei soiteta.</translation>
    </message>
    <message>
        <source>Wireless Siren(Optional Function) : Please ensure your product can support this function  before you setup it.</source>
        <translation>Langaton sireeni (lisätoiminto): varmista ennen asetusta, että laitteesi tukee tätä toimintoa.</translation>
    </message>
    <message>
        <source>Attention: Please switch on the unit after you press&quot;Save Settings&quot; button!</source>
        <translation>Huomio: kytke laite päälle, kun olet painanut &quot;Vie asetukset&quot;!</translation>
    </message>
    <message>
        <source>COM Settings</source>
        <translation>COM-asetukset</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-portti</translation>
    </message>
    <message>
        <source>Com port</source>
        <translation>COM-portti</translation>
    </message>
    <message>
        <source>The serial port the unit is connected to: com1 to com5, or a device such as /dev/ttyUSB0.</source>
        <translation>Sarjaportti, johon laite on kytketty: com1–com5 tai laite kuten /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Vie asetukset</translation>
    </message>
    <message>
        <source>Writes the settings in this window into the unit. Switch the unit on after pressing it.</source>
        <translation>Kirjoittaa tämän ikkunan asetukset laitteeseen. Kytke laite päälle painettuasi.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Tallenna…</translation>
    </message>
    <message>
        <source>Saves the settings in this window to a profile file.</source>
        <translation>Tallentaa tämän ikkunan asetukset profiilitiedostoon.</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Lataa profiili</translation>
    </message>
    <message>
        <source>Loads a profile file into this window.</source>
        <translation>Lataa profiilitiedoston tähän ikkunaan.</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Lue asetukset</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings into this window.</source>
        <translation>Lukee laitteen asetukset tähän ikkunaan.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Stops the transfer and closes the port.</source>
        <translation>Pysäyttää siirron ja sulkee portin.</translation>
    </message>
    <message>
        <source>Telephone Number Settings</source>
        <translation>Puhelinnumerot</translation>
    </message>
    <message>
        <source>SIMCard No.</source>
        <translation>SIM-numero</translation>
    </message>
    <message>
        <source>Familiarity No. 1</source>
        <translation>Perhenumero 1</translation>
    </message>
    <message>
        <source>Familiarity No. 2</source>
        <translation>Perhenumero 2</translation>
    </message>
    <message>
        <source>Familiarity No. 3</source>
        <translation>Perhenumero 3</translation>
    </message>
    <message>
        <source>SMS Alert No.1</source>
        <translation>SMS-hälytys 1</translation>
    </message>
    <message>
        <source>SMS Alert No.2</source>
        <translation>SMS-hälytys 2</translation>
    </message>
    <message>
        <source>SMS Alert No.3</source>
        <translation>SMS-hälytys 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.1</source>
        <translation>Hälytyssoitto 1</translation>
    </message>
    <message>
        <source>Alarm Dial No.2</source>
        <translation>Hälytyssoitto 2</translation>
    </message>
    <message>
        <source>Alarm Dial No.3</source>
        <translation>Hälytyssoitto 3</translation>
    </message>
    <message>
        <source>Alarm Dial No.4</source>
        <translation>Hälytyssoitto 4</translation>
    </message>
    <message>
        <source>Alarm Dial No.5</source>
        <translation>Hälytyssoitto 5</translation>
    </message>
    <message>
        <source>Tips: Please add the country code if can not receive SMS.</source>
        <translation>Vihje: lisää maatunnus, jos SMS ei tule perille.</translation>
    </message>
    <message>
        <source>Unit&apos;s SIM card number</source>
        <translation>Laitteen SIM-kortin numero</translation>
    </message>
    <message>
        <source>Telephone number, up to 20 digits; add the country code if SMS does not arrive.</source>
        <translation>Puhelinnumero, enintään 20 numeroa; lisää maatunnus, jos SMS ei tule perille.</translation>
    </message>
    <message>
        <source>Familiarity number 1</source>
        <translation>Perhenumero 1</translation>
    </message>
    <message>
        <source>Familiarity number 2</source>
        <translation>Perhenumero 2</translation>
    </message>
    <message>
        <source>Familiarity number 3</source>
        <translation>Perhenumero 3</translation>
    </message>
    <message>
        <source>SMS alert number 1</source>
        <translation>SMS-hälytysnumero 1</translation>
    </message>
    <message>
        <source>Telephone number, up to 20 digits; add the country code if SMS does not arrive. Self-checking and power reports go to number 1 only.</source>
        <translation>Puhelinnumero, enintään 20 numeroa; lisää maatunnus, jos SMS ei tule perille. Itsetesti- ja virtailmoitukset menevät vain numeroon 1.</translation>
    </message>
    <message>
        <source>SMS alert number 2</source>
        <translation>SMS-hälytysnumero 2</translation>
    </message>
    <message>
        <source>SMS alert number 3</source>
        <translation>SMS-hälytysnumero 3</translation>
    </message>
    <message>
        <source>Alarm dial number 1</source>
        <translation>Hälytyssoittonumero 1</translation>
    </message>
    <message>
        <source>Alarm dial number 2</source>
        <translation>Hälytyssoittonumero 2</translation>
    </message>
    <message>
        <source>Alarm dial number 3</source>
        <translation>Hälytyssoittonumero 3</translation>
    </message>
    <message>
        <source>Alarm dial number 4</source>
        <translation>Hälytyssoittonumero 4</translation>
    </message>
    <message>
        <source>Alarm dial number 5</source>
        <translation>Hälytyssoittonumero 5</translation>
    </message>
    <message>
        <source>Watchdog Zone SMS Alert Message Contents: For monitoring activites of Daily Living. when the  detector in this  zone hasn&apos;t activated  will  alarm. </source>
        <translation>Valvontavyöhykkeiden SMS-hälytysteksti: päivittäisten toimien seurantaan. Hälyttää, kun vyöhykkeen ilmaisin ei ole lauennut.</translation>
    </message>
    <message>
        <source>1st Watchdog Zone</source>
        <translation>1. valvontavyöhyke</translation>
    </message>
    <message>
        <source>2nd Watchdog Zone</source>
        <translation>2. valvontavyöhyke</translation>
    </message>
    <message>
        <source>3rd Watchdog Zone</source>
        <translation>3. valvontavyöhyke</translation>
    </message>
    <message>
        <source>4th Watchdog Zone</source>
        <translation>4. valvontavyöhyke</translation>
    </message>
    <message>
        <source>SMS text for the 1st watchdog zone</source>
        <translation>SMS-teksti 1. valvontavyöhykkeelle</translation>
    </message>
    <message>
        <source>Up to 63 characters.</source>
        <translation>Enintään 63 merkkiä.</translation>
    </message>
    <message>
        <source>SMS text for the 2nd watchdog zone</source>
        <translation>SMS-teksti 2. valvontavyöhykkeelle</translation>
    </message>
    <message>
        <source>SMS text for the 3rd watchdog zone</source>
        <translation>SMS-teksti 3. valvontavyöhykkeelle</translation>
    </message>
    <message>
        <source>SMS text for the 4th watchdog zone</source>
        <translation>SMS-teksti 4. valvontavyöhykkeelle</translation>
    </message>
    <message>
        <source>24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas leakage, water leakage, smoke&amp;&amp; fire events.</source>
        <translation>24 h -vyöhykkeiden SMS-hälytysteksti: asuinympäristön valvontaan, kuten kaasu- ja vesivuodot, savu &amp;&amp; tulipalo.</translation>
    </message>
    <message>
        <source>1st 24Hrs Zone</source>
        <translation>1. 24 h -vyöhyke</translation>
    </message>
    <message>
        <source>2nd 24Hrs Zone</source>
        <translation>2. 24 h -vyöhyke</translation>
    </message>
    <message>
        <source>3rd 24Hrs Zone</source>
        <translation>3. 24 h -vyöhyke</translation>
    </message>
    <message>
        <source>SMS text for the 1st 24-hour zone</source>
        <translation>SMS-teksti 1. 24 tunnin vyöhykkeelle</translation>
    </message>
    <message>
        <source>SMS text for the 2nd 24-hour zone</source>
        <translation>SMS-teksti 2. 24 tunnin vyöhykkeelle</translation>
    </message>
    <message>
        <source>SMS text for the 3rd 24-hour zone</source>
        <translation>SMS-teksti 3. 24 tunnin vyöhykkeelle</translation>
    </message>
    <message>
        <source>Panic Button SMS Alert Message Contents: For portable panic buttons to ask for help in emergency condtions.</source>
        <translation>Hätäpainikkeiden SMS-hälytysteksti: kannettaville hätäpainikkeille avun pyytämiseen hätätilanteessa.</translation>
    </message>
    <message>
        <source>1st Panic Button</source>
        <translation>1. hätäpainike</translation>
    </message>
    <message>
        <source>2nd Panic Button</source>
        <translation>2. hätäpainike</translation>
    </message>
    <message>
        <source>3rd Panic Button</source>
        <translation>3. hätäpainike</translation>
    </message>
    <message>
        <source>SMS text for the 1st panic button</source>
        <translation>SMS-teksti 1. hätäpainikkeelle</translation>
    </message>
    <message>
        <source>SMS text for the 2nd panic button</source>
        <translation>SMS-teksti 2. hätäpainikkeelle</translation>
    </message>
    <message>
        <source>SMS text for the 3rd panic button</source>
        <translation>SMS-teksti 3. hätäpainikkeelle</translation>
    </message>
    <message>
        <source>Extenal Power Status SMS Alert Message Contents</source>
        <translation>Ulkoisen virran tilan SMS-hälytysteksti</translation>
    </message>
    <message>
        <source>When AC power Goes off more than 30minutes</source>
        <translation>Kun verkkovirta katkeaa yli 30 minuutiksi</translation>
    </message>
    <message>
        <source>When AC Power goes on(Goes off more than 30minutes then goes on)</source>
        <translation>Kun verkkovirta palaa (oltuaan poissa yli 30 minuuttia)</translation>
    </message>
    <message>
        <source>Backup Battery Low Voltage Alert</source>
        <translation>Vara-akun alhainen jännite</translation>
    </message>
    <message>
        <source>SMS text when AC power goes off for 30 minutes</source>
        <translation>SMS-teksti, kun verkkovirta on poissa 30 minuuttia</translation>
    </message>
    <message>
        <source>SMS text when AC power comes back on</source>
        <translation>SMS-teksti, kun verkkovirta palaa</translation>
    </message>
    <message>
        <source>SMS text when the backup battery is low</source>
        <translation>SMS-teksti, kun vara-akku on heikko</translation>
    </message>
    <message>
        <source>Big Red SOS Button &amp;&amp; Self-Checking Report SMS Alert Message Contents</source>
        <translation>Ison punaisen SOS-painikkeen &amp;&amp; itsetestiraportin SMS-hälytysteksti</translation>
    </message>
    <message>
        <source>Big Red SOS Button</source>
        <translation>Iso SOS-painike</translation>
    </message>
    <message>
        <source>Self-Checking Report</source>
        <translation>Itsetestiraportti</translation>
    </message>
    <message>
        <source>SMS text for the big red SOS button</source>
        <translation>SMS-teksti isolle punaiselle SOS-painikkeelle</translation>
    </message>
    <message>
        <source>SMS text for the self-checking report</source>
        <translation>SMS-teksti itsetestiraportille</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap</source>
        <translation>Itsetestin väli</translation>
    </message>
    <message>
        <source>Hours(0-240Hours)</source>
        <translation>Tuntia (0–240 tuntia)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>(4 digits)</source>
        <translation>(4 numeroa)</translation>
    </message>
    <message>
        <source>Medicine Alert Timers:</source>
        <translation>Lääkemuistutukset:</translation>
    </message>
    <message>
        <source>Hour Minute</source>
        <translation>Tunti Minuutti</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>Aika 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Aika 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Aika 3</translation>
    </message>
    <message>
        <source>Timer  4</source>
        <translation>Aika 4</translation>
    </message>
    <message>
        <source>Watchdog Zone Time Preset:</source>
        <translation>Valvontavyöhykkeiden ajat:</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Alkuaika</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Loppuaika</translation>
    </message>
    <message>
        <source>Hour   Minute</source>
        <translation>Tunti  Minuutti</translation>
    </message>
    <message>
        <source>1st  Watchdog ZoneTime</source>
        <translation>1. valvontavyöhyke</translation>
    </message>
    <message>
        <source>2nd Watchdog Zone Time</source>
        <translation>2. valvontavyöhyke</translation>
    </message>
    <message>
        <source>3rd Watchdog Zone Time</source>
        <translation>3. valvontavyöhyke</translation>
    </message>
    <message>
        <source>4th Watchdog Zone Time</source>
        <translation>4. valvontavyöhyke</translation>
    </message>
    <message>
        <source>The unit&apos;s password, 4 digits.</source>
        <translation>Laitteen salasana, 4 numeroa.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start hour</source>
        <translation>Valvontavyöhyke 1, alkutunti</translation>
    </message>
    <message>
        <source>Hour, 0 to 24.</source>
        <translation>Tunti, 0–24.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, start minute</source>
        <translation>Valvontavyöhyke 1, alkuminuutti</translation>
    </message>
    <message>
        <source>Minute, 0 to 59.</source>
        <translation>Minuutti, 0–59.</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end hour</source>
        <translation>Valvontavyöhyke 1, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 1, end minute</source>
        <translation>Valvontavyöhyke 1, loppuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start hour</source>
        <translation>Valvontavyöhyke 2, alkutunti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, start minute</source>
        <translation>Valvontavyöhyke 2, alkuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end hour</source>
        <translation>Valvontavyöhyke 2, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 2, end minute</source>
        <translation>Valvontavyöhyke 2, loppuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start hour</source>
        <translation>Valvontavyöhyke 3, alkutunti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, start minute</source>
        <translation>Valvontavyöhyke 3, alkuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end hour</source>
        <translation>Valvontavyöhyke 3, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 3, end minute</source>
        <translation>Valvontavyöhyke 3, loppuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start hour</source>
        <translation>Valvontavyöhyke 4, alkutunti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, start minute</source>
        <translation>Valvontavyöhyke 4, alkuminuutti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end hour</source>
        <translation>Valvontavyöhyke 4, lopputunti</translation>
    </message>
    <message>
        <source>Watchdog zone 4, end minute</source>
        <translation>Valvontavyöhyke 4, loppuminuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, hour</source>
        <translation>Lääkemuistutus 1, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 1, minute</source>
        <translation>Lääkemuistutus 1, minuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, hour</source>
        <translation>Lääkemuistutus 2, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 2, minute</source>
        <translation>Lääkemuistutus 2, minuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, hour</source>
        <translation>Lääkemuistutus 3, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 3, minute</source>
        <translation>Lääkemuistutus 3, minuutti</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, hour</source>
        <translation>Lääkemuistutus 4, tunti</translation>
    </message>
    <message>
        <source>Medicine alert timer 4, minute</source>
        <translation>Lääkemuistutus 4, minuutti</translation>
    </message>
    <message>
        <source>Self-checking time gap, hours</source>
        <translation>Itsetestin väli, tuntia</translation>
    </message>
    <message>
        <source>Hours between two self-checking reports, 0 to 240.</source>
        <translation>Tunteja kahden itsetestiraportin välillä, 0–240.</translation>
    </message>
    <message>
        <source>Siren on any watchdog zone</source>
        <translation>Sireeni mistä tahansa valvontavyöhykkeestä</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any watchdog zone alarms. Optional: make sure the unit supports it.</source>
        <translation>Soittaa langatonta vilkkusireeniä 4 minuuttia, kun mikä tahansa valvontavyöhyke hälyttää. Lisätoiminto: varmista, että laite tukee sitä.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone activated.</source>
        <translation>   Valitse, niin langaton vilkkusireeni soi 4 minuuttia, kun mikä tahansa valvontavyöhyke laukeaa.</translation>
    </message>
    <message>
        <source>Siren on any 24-hour zone</source>
        <translation>Sireeni mistä tahansa 24 h -vyöhykkeestä</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any 24-hour zone alarms. Optional: make sure the unit supports it.</source>
        <translation>Soittaa langatonta vilkkusireeniä 4 minuuttia, kun mikä tahansa 24 tunnin vyöhyke hälyttää. Lisätoiminto: varmista, että laite tukee sitä.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone activated.</source>
        <translation>   Valitse, niin langaton vilkkusireeni soi 4 minuuttia, kun mikä tahansa 24 h -vyöhyke laukeaa.</translation>
    </message>
    <message>
        <source>Siren on any panic button</source>
        <translation>Sireeni mistä tahansa hätäpainikkeesta</translation>
    </message>
    <message>
        <source>Sounds the wireless strobe siren for 4 minutes when any panic button alarms, not the big red SOS button. Optional: make sure the unit supports it.</source>
        <translation>Soittaa langatonta vilkkusireeniä 4 minuuttia, kun mikä tahansa hätäpainike hälyttää, ei iso punainen SOS-painike. Lisätoiminto: varmista, että laite tukee sitä.</translation>
    </message>
    <message>
        <source>   Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button activated.(Excludes the Big Red SOS Button on the panel.)</source>
        <translation>   Valitse, niin langaton vilkkusireeni soi 4 minuuttia, kun mikä tahansa hätäpainike laukeaa. (Ei paneelin isoa punaista SOS-painiketta.)</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Tilarivi</translation>
    </message>
    <message>
        <source>Serial port status</source>
        <translation>Sarjaportin tila</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Tiedonsiirto</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>accessible name</comment>
        <translation>Vie asetukset laitteeseen</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <comment>accessible name</comment>
        <translation>Tallenna profiili</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <comment>accessible name</comment>
        <translation>Lataa profiili</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <comment>accessible name</comment>
        <translation>Lue asetukset</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>accessible name</comment>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Tunti</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuutti</translation>
    </message>
    <message>
        <source>24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas leakage, water leakage, smoke&amp; fire events.</source>
        <translation>24 h -vyöhykkeiden SMS-hälytysteksti: asuinympäristön valvontaan, kuten kaasu- ja vesivuodot, savu &amp; tulipalo.</translation>
    </message>
    <message>
        <source>Big Red SOS Button &amp; Self-Checking Report SMS Alert Message Contents</source>
        <translation>Ison punaisen SOS-painikkeen &amp; itsetestiraportin SMS-hälytysteksti</translation>
    </message>
    <message>
        <source>Password (4 digits)</source>
        <translation>Salasana (4 numeroa)</translation>
    </message>
    <message>
        <source>Self-Checking Time Gap, Hours(0-240Hours)</source>
        <translation>Itsetestin väli, tuntia (0–240 tuntia)</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone activated.</source>
        <translation>Valitse, niin langaton vilkkusireeni soi 4 minuuttia, kun mikä tahansa valvontavyöhyke laukeaa.</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone activated.</source>
        <translation>Valitse, niin langaton vilkkusireeni soi 4 minuuttia, kun mikä tahansa 24 h -vyöhyke laukeaa.</translation>
    </message>
    <message>
        <source>Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button activated.(Excludes the Big Red SOS Button on the panel.)</source>
        <translation>Valitse, niin langaton vilkkusireeni soi 4 minuuttia, kun mikä tahansa hätäpainike laukeaa. (Ei paneelin isoa punaista SOS-painiketta.)</translation>
    </message>
</context>
</TS>
