<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AllRecentFilesDialog</name>
    <message>
        <source>All Recent Files</source>
        <translation>Alle zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Recent &amp;Files: 0</source>
        <translation>Zuletzt geöffnete &amp;Dateien: 0</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open Files</source>
        <translation>Dateien ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Deselect &amp;All</source>
        <translation>&amp;Auswahl aufheben</translation>
    </message>
    <message>
        <source>Recent &amp;Files: %1</source>
        <translation>Zuletzt geöffnete &amp;Dateien: %1</translation>
    </message>
</context>
<context>
    <name>AllWindowsDialog</name>
    <message>
        <source>All Windows</source>
        <translation>Alle Fenster</translation>
    </message>
    <message>
        <source>&amp;Opened files: 0  (Unsaved files: 0)</source>
        <translation>&amp;Geöffnete Dateien: 0  (Ungespeicherte Dateien: 0)</translation>
    </message>
    <message>
        <source>&amp;Display File</source>
        <translation>Datei an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Reload File</source>
        <translation>Datei neu &amp;laden</translation>
    </message>
    <message>
        <source>C&amp;lose File</source>
        <translation>Datei sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Unsaved</source>
        <translation>&amp;Ungespeicherte auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <translation>Fehler %1 (%2) in Prozedur %3 des Formulars %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4, line %5</source>
        <translation>Fehler %1 (%2) in Prozedur %3 des Formulars %4, Zeile %5</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>Datei sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Reload Files</source>
        <translation>Dateien neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Close Files</source>
        <translation>Dateien sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Save Files</source>
        <translation>Dateien &amp;speichern</translation>
    </message>
    <message>
        <source>Deselect &amp;All</source>
        <translation>&amp;Auswahl aufheben</translation>
    </message>
    <message numerus="yes">
        <source>%n files open.</source>
        <translation>
            <numerusform>%n Datei geöffnet.</numerusform>
            <numerusform>%n Dateien geöffnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are not saved.</source>
        <translation>
            <numerusform>%n Datei ist nicht gespeichert.</numerusform>
            <numerusform>%n Dateien sind nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reloading file %1 of %2: %3</source>
        <translation>Datei %1 von %2 wird neu geladen: %3</translation>
    </message>
    <message>
        <source>Cancelled reloading of files</source>
        <translation>Neuladen der Dateien abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n files reloaded</source>
        <translation>
            <numerusform>%n Datei neu geladen</numerusform>
            <numerusform>%n Dateien neu geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Closing: %1 of %2</source>
        <translation>Schließen: %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files closed</source>
        <translation>
            <numerusform>%n Datei geschlossen</numerusform>
            <numerusform>%n Dateien geschlossen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplyToList</name>
    <message>
        <source>Apply To</source>
        <translation>Anwenden auf</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>(No file)</source>
        <translation>(Keine Datei)</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
</context>
<context>
    <name>CaseMenu</name>
    <message>
        <source>To L&amp;owercase</source>
        <translation>In &amp;Kleinbuchstaben</translation>
    </message>
    <message>
        <source>To &amp;Uppercase</source>
        <translation>In &amp;Großbuchstaben</translation>
    </message>
    <message>
        <source>To Title C&amp;ase</source>
        <translation>Anfangsbuchstaben &amp;groß</translation>
    </message>
    <message>
        <source>No text selected</source>
        <translation>Kein Text ausgewählt</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Check Results</source>
        <translation>Prüfergebnisse</translation>
    </message>
    <message>
        <source>No root folder</source>
        <translation>Kein Stammordner</translation>
    </message>
    <message>
        <source>Root folder: %1</source>
        <translation>Stammordner: %1</translation>
    </message>
    <message>
        <source>Root Folder...</source>
        <translation>Stammordner...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>CheckResults</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Line:Column</source>
        <translation>Zeile:Spalte</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: inkwright [--new-window] [--] [FILE...]
Edit many HTML, script and configuration files at once.

Each FILE opens in a document window of its own. When Inkwright is already
running, the files open in its window.

  --new-window  start a separate window
  --            end the options; every later argument is a file
  --help        print this text and exit
  --version     print the version and exit
</source>
        <translation>Aufruf: inkwright [--new-window] [--] [DATEI...]
Viele HTML-, Skript- und Konfigurationsdateien auf einmal bearbeiten.

Jede DATEI öffnet sich in einem eigenen Dokumentfenster. Läuft Inkwright schon,
öffnen sich die Dateien in dessen Fenster.

  --new-window  ein eigenes Fenster starten
  --            beendet die Optionen; jedes weitere Argument ist eine Datei
  --help        diesen Text ausgeben und beenden
  --version     die Version ausgeben und beenden
</translation>
    </message>
</context>
<context>
    <name>DateCommands</name>
    <message>
        <source>Date inserted.</source>
        <translation>Datum eingefügt.</translation>
    </message>
    <message>
        <source>&amp;Insert Date</source>
        <translation>Datum &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Date And Time...</source>
        <translation>&amp;Datum und Uhrzeit...</translation>
    </message>
</context>
<context>
    <name>DateFormats</name>
    <message>
        <source>(None)</source>
        <translation>(Keines)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default Long</source>
        <translation>Standard lang</translation>
    </message>
    <message>
        <source>Default Medium </source>
        <translation>Standard mittel </translation>
    </message>
    <message>
        <source>American</source>
        <translation>Amerikanisch</translation>
    </message>
    <message>
        <source>British</source>
        <translation>Britisch</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>12-hour Short, Lowercase</source>
        <translation>12 Stunden kurz, klein</translation>
    </message>
    <message>
        <source>12-hour Short, Uppercase</source>
        <translation>12 Stunden kurz, groß</translation>
    </message>
    <message>
        <source>12-hour Long, Lowercase</source>
        <translation>12 Stunden lang, klein</translation>
    </message>
    <message>
        <source>12-hour Long, Uppercase</source>
        <translation>12 Stunden lang, groß</translation>
    </message>
    <message>
        <source>24-hour Short</source>
        <translation>24 Stunden kurz</translation>
    </message>
    <message>
        <source>24-hour Long</source>
        <translation>24 Stunden lang</translation>
    </message>
    <message>
        <source>HTML Date</source>
        <translation>HTML-Datum</translation>
    </message>
    <message>
        <source>ISO 8601</source>
        <translation>ISO 8601</translation>
    </message>
    <message>
        <source>Unix Timestamp</source>
        <translation>Unix-Zeitstempel</translation>
    </message>
    <message>
        <source>Windows Serial Time</source>
        <translation>Windows-Seriennummer der Zeit</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>&amp;Insert Date</source>
        <translation>Datum &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Normal:</source>
        <translation>&amp;Normal:</translation>
    </message>
    <message>
        <source>&amp;Technical:</source>
        <translation>&amp;Technisch:</translation>
    </message>
    <message>
        <source>&amp;Custom:</source>
        <translation>&amp;Eigenes:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>Open &amp;Many...</source>
        <translation>&amp;Viele öffnen...</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file has been deleted.</source>
        <translation>Die Datei wurde gelöscht.</translation>
    </message>
    <message>
        <source>The file has changed on disk.</source>
        <translation>Die Datei wurde auf dem Datenträger geändert.</translation>
    </message>
</context>
<context>
    <name>DocumentTabBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>&amp;Zeile löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
</context>
<context>
    <name>EditMessages</name>
    <message>
        <source>1 byte cut</source>
        <translation>1 Byte ausgeschnitten</translation>
    </message>
    <message>
        <source>1 byte copied</source>
        <translation>1 Byte kopiert</translation>
    </message>
    <message>
        <source>1 byte pasted</source>
        <translation>1 Byte eingefügt</translation>
    </message>
    <message>
        <source>1 byte deleted</source>
        <translation>1 Byte gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes cut</source>
        <translation>
            <numerusform>%n Byte ausgeschnitten</numerusform>
            <numerusform>%n Bytes ausgeschnitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes copied</source>
        <translation>
            <numerusform>%n Byte kopiert</numerusform>
            <numerusform>%n Bytes kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes pasted</source>
        <translation>
            <numerusform>%n Byte eingefügt</numerusform>
            <numerusform>%n Bytes eingefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes deleted</source>
        <translation>
            <numerusform>%n Byte gelöscht</numerusform>
            <numerusform>%n Bytes gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>EditorFont</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
</context>
<context>
    <name>EncodingCommands</name>
    <message>
        <source>File could not be opened: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not reopen as %1: the file is not valid %1</source>
        <translation>Konnte nicht als %1 neu geöffnet werden: die Datei ist kein gültiges %1</translation>
    </message>
    <message>
        <source>Saved as UTF-8: %1 has characters that %2 cannot hold</source>
        <translation>Als UTF-8 gespeichert: %1 enthält Zeichen, die %2 nicht darstellen kann</translation>
    </message>
    <message>
        <source>The file is not on disk: save it first</source>
        <translation>Die Datei liegt nicht auf dem Datenträger: zuerst speichern</translation>
    </message>
    <message>
        <source>File reopened as %1</source>
        <translation>Datei als %1 neu geöffnet</translation>
    </message>
    <message>
        <source>Save the file in this encoding:</source>
        <translation>Die Datei in dieser Kodierung speichern:</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Mit Kodierung speichern</translation>
    </message>
    <message>
        <source>Reopen &amp;with Encoding</source>
        <translation>Mit &amp;Kodierung neu öffnen</translation>
    </message>
    <message>
        <source>Save with Encodin&amp;g...</source>
        <translation>Mit Ko&amp;dierung speichern...</translation>
    </message>
</context>
<context>
    <name>EntitiesMenu</name>
    <message>
        <source>HTML &amp;Entities</source>
        <translation>HTML-&amp;Entitäten</translation>
    </message>
    <message>
        <source>&amp;Ampersand (&amp;&amp;amp;)</source>
        <translation>&amp;Kaufmanns-Und (&amp;&amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;Less Than (&amp;&amp;lt;)</source>
        <translation>K&amp;leiner als (&amp;&amp;lt;)</translation>
    </message>
    <message>
        <source>&amp;Greater Than (&amp;&amp;gt;)</source>
        <translation>&amp;Größer als (&amp;&amp;gt;)</translation>
    </message>
    <message>
        <source>&amp;Pounds Sterling (&amp;&amp;pound;)</source>
        <translation>&amp;Pfund Sterling (&amp;&amp;pound;)</translation>
    </message>
    <message>
        <source>Broken Vertical Ba&amp;r (&amp;&amp;brvbar;)</source>
        <translation>Unterbrochener &amp;senkrechter Strich (&amp;&amp;brvbar;)</translation>
    </message>
    <message>
        <source>&amp;Copyright (&amp;&amp;copy;)</source>
        <translation>&amp;Copyright (&amp;&amp;copy;)</translation>
    </message>
    <message>
        <source>N&amp;ot Sign (&amp;&amp;not;)</source>
        <translation>&amp;Negationszeichen (&amp;&amp;not;)</translation>
    </message>
    <message>
        <source>De&amp;grees (&amp;&amp;deg;)</source>
        <translation>Gra&amp;d (&amp;&amp;deg;)</translation>
    </message>
    <message>
        <source>Multipl&amp;y (&amp;&amp;times;)</source>
        <translation>&amp;Mal (&amp;&amp;times;)</translation>
    </message>
    <message>
        <source>Di&amp;vide (&amp;&amp;divide;)</source>
        <translation>Ge&amp;teilt (&amp;&amp;divide;)</translation>
    </message>
    <message>
        <source>Gree&amp;k Pi (&amp;&amp;pi;)</source>
        <translation>Griechisches P&amp;i (&amp;&amp;pi;)</translation>
    </message>
    <message>
        <source>En&amp;-Dash (&amp;&amp;ndash;)</source>
        <translation>H&amp;albgeviertstrich (&amp;&amp;ndash;)</translation>
    </message>
    <message>
        <source>&amp;M-Dash (&amp;&amp;mdash;)</source>
        <translation>G&amp;eviertstrich (&amp;&amp;mdash;)</translation>
    </message>
    <message>
        <source>C&amp;urly Apostrophe (&amp;&amp;rsquo;)</source>
        <translation>Typografischer &amp;Apostroph (&amp;&amp;rsquo;)</translation>
    </message>
    <message>
        <source>&amp;Horizontal Ellipsis (&amp;&amp;hellip;)</source>
        <translation>&amp;Auslassungspunkte (&amp;&amp;hellip;)</translation>
    </message>
    <message>
        <source>&amp;Euro Sign (&amp;&amp;euro;)</source>
        <translation>&amp;Eurozeichen (&amp;&amp;euro;)</translation>
    </message>
    <message>
        <source>Angle &amp;Brackets (&amp;&amp;lt; ... &gt;)</source>
        <translation>Spitze &amp;Klammern (&amp;&amp;lt; ... &gt;)</translation>
    </message>
    <message>
        <source>&amp;Quote Marks (&amp;&amp;lsquo; ... &amp;&amp;rsquo;)</source>
        <translation>Einfache A&amp;nführungszeichen (&amp;&amp;lsquo; ... &amp;&amp;rsquo;)</translation>
    </message>
    <message>
        <source>&amp;Speechmarks (&amp;&amp;ldquo; ... &amp;&amp;rdquo;)</source>
        <translation>Doppelte Anf&amp;ührungszeichen (&amp;&amp;ldquo; ... &amp;&amp;rdquo;)</translation>
    </message>
    <message>
        <source>Escape HTML &amp;Tokens</source>
        <translation>HTML-&amp;Zeichen maskieren</translation>
    </message>
    <message>
        <source>Escape &amp;Non-ASCII Characters</source>
        <translation>&amp;Nicht-ASCII-Zeichen maskieren</translation>
    </message>
    <message>
        <source>Escape Non-ASCII (All &amp;Files)</source>
        <translation>Nicht-ASCII maskieren (alle &amp;Dateien)</translation>
    </message>
    <message>
        <source>Escape Selecte&amp;d Characters</source>
        <translation>&amp;Ausgewählte Zeichen maskieren</translation>
    </message>
</context>
<context>
    <name>EntityCommands</name>
    <message>
        <source>Checking file...</source>
        <translation>Datei wird geprüft...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Dateien werden geprüft...</translation>
    </message>
    <message>
        <source>Escaped non-ASCII characters in active file</source>
        <translation>Nicht-ASCII-Zeichen in der aktiven Datei maskiert</translation>
    </message>
    <message>
        <source>No non-ASCII characters found in active file</source>
        <translation>Keine Nicht-ASCII-Zeichen in der aktiven Datei gefunden</translation>
    </message>
</context>
<context>
    <name>ExpansionDictionary</name>
    <message>
        <source>Enter full version of &apos;%1&apos;:</source>
        <translation>Vollständige Fassung von &apos;%1&apos; eingeben:</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Could not store &apos;%1&apos; in &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos; konnte nicht in &apos;%2&apos; gespeichert werden: %3</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Closing file...</source>
        <translation>Datei wird geschlossen...</translation>
    </message>
    <message>
        <source>Closed file</source>
        <translation>Datei geschlossen</translation>
    </message>
    <message>
        <source>Closing file: %1</source>
        <translation>Datei wird geschlossen: %1</translation>
    </message>
    <message>
        <source>File closed</source>
        <translation>Datei geschlossen</translation>
    </message>
    <message>
        <source>New file created</source>
        <translation>Neue Datei angelegt</translation>
    </message>
    <message>
        <source>Reloading file: %1</source>
        <translation>Datei wird neu geladen: %1</translation>
    </message>
    <message>
        <source>Cancelled reloading of file</source>
        <translation>Neuladen der Datei abgebrochen</translation>
    </message>
    <message>
        <source>File reloaded</source>
        <translation>Datei neu geladen</translation>
    </message>
    <message>
        <source>Duplicating file: %1</source>
        <translation>Datei wird dupliziert: %1</translation>
    </message>
    <message>
        <source>File duplicated</source>
        <translation>Datei dupliziert</translation>
    </message>
    <message>
        <source>Hypertext Documents (*.htm*)</source>
        <translation>Hypertext-Dokumente (*.htm*)</translation>
    </message>
    <message>
        <source>Initialisation Files (*.ini *.inf)</source>
        <translation>Initialisierungsdateien (*.ini *.inf)</translation>
    </message>
    <message>
        <source>Program Scripts (*.asp *.bat *.js *.php)</source>
        <translation>Programmskripte (*.asp *.bat *.js *.php)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select a file...</source>
        <translation>Eine Datei auswählen...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Save the changes to %1 before viewing it in the browser?</source>
        <translation>Die Änderungen an %1 speichern, bevor sie im Browser angezeigt wird?</translation>
    </message>
    <message>
        <source>Only web pages, pictures and text can be viewed in the browser.</source>
        <translation>Im Browser lassen sich nur Webseiten, Bilder und Text anzeigen.</translation>
    </message>
    <message>
        <source>Opened in the browser: %1</source>
        <translation>Im Browser geöffnet: %1</translation>
    </message>
    <message>
        <source>The browser could not be started.</source>
        <translation>Der Browser konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Sa&amp;ve All</source>
        <translation>Alle s&amp;peichern</translation>
    </message>
    <message>
        <source>View in &amp;Browser</source>
        <translation>Im &amp;Browser anzeigen</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 was replaced by another file</source>
        <translation>%1 wurde durch eine andere Datei ersetzt</translation>
    </message>
    <message>
        <source>%1 in the backup folder &apos;%2&apos;</source>
        <translation>%1 im Sicherungsordner &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the backup folder &apos;%1&apos; is not a private folder of this user</source>
        <translation>der Sicherungsordner &apos;%1&apos; ist kein privater Ordner dieses Benutzers</translation>
    </message>
</context>
<context>
    <name>FilesSidebar</name>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>R&amp;estore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>Sidebar Context Menu</source>
        <translation>Kontextmenü der Seitenleiste</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>Undo Replace A&amp;ll</source>
        <translation>Alle &amp;Ersetzungen rückgängig</translation>
    </message>
    <message>
        <source>&amp;Find/Replace...</source>
        <translation>&amp;Suchen/Ersetzen...</translation>
    </message>
</context>
<context>
    <name>FindPanel</name>
    <message>
        <source>Fin&amp;d:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Repla&amp;ce:</source>
        <translation>&amp;Ersetzen:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previou&amp;s</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Erse&amp;tzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Apply &amp;To...</source>
        <translation>Anwenden a&amp;uf...</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Match &amp;Case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole Word</source>
        <translation>&amp;Ganzes Wort</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>Text was not found</source>
        <translation>Text wurde nicht gefunden</translation>
    </message>
    <message>
        <source>No files changed</source>
        <translation>Keine Dateien geändert</translation>
    </message>
    <message>
        <source>1 file changed</source>
        <translation>1 Datei geändert</translation>
    </message>
    <message numerus="yes">
        <source>%n files changed</source>
        <translation>
            <numerusform>%n Datei geändert</numerusform>
            <numerusform>%n Dateien geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files restored</source>
        <translation>
            <numerusform>%n Datei wiederhergestellt</numerusform>
            <numerusform>%n Dateien wiederhergestellt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>&amp;Block HTML</source>
        <translation>&amp;Block-HTML</translation>
    </message>
    <message>
        <source>&amp;Form HTML</source>
        <translation>&amp;Formular-HTML</translation>
    </message>
    <message>
        <source>&amp;Inline HTML</source>
        <translation>&amp;Inline-HTML</translation>
    </message>
    <message>
        <source>&amp;List HTML</source>
        <translation>&amp;Listen-HTML</translation>
    </message>
    <message>
        <source>&amp;Table HTML</source>
        <translation>&amp;Tabellen-HTML</translation>
    </message>
    <message>
        <source>Custo&amp;m HTML</source>
        <translation>&amp;Eigenes HTML</translation>
    </message>
    <message>
        <source>(&amp;None)</source>
        <translation>(&amp;Keine)</translation>
    </message>
    <message>
        <source>&amp;Speechmarks</source>
        <translation>&amp;Doppelte Anführungszeichen</translation>
    </message>
    <message>
        <source>&amp;Quote Marks</source>
        <translation>Ein&amp;fache Anführungszeichen</translation>
    </message>
    <message>
        <source>Attribute Mar&amp;ks</source>
        <translation>&amp;Attributzeichen</translation>
    </message>
    <message>
        <source>End Ta&amp;gs</source>
        <translation>End-Ta&amp;gs</translation>
    </message>
    <message>
        <source>&amp;Common Attributes</source>
        <translation>&amp;Übliche Attribute</translation>
    </message>
    <message>
        <source>&amp;Address (&lt;address&gt;)</source>
        <translation>&amp;Adresse (&lt;address&gt;)</translation>
    </message>
    <message>
        <source>&amp;Blockquote (&lt;blockquote&gt;)</source>
        <translation>&amp;Blockzitat (&lt;blockquote&gt;)</translation>
    </message>
    <message>
        <source>&amp;Code Sample (&lt;pre&gt;&lt;code&gt;)</source>
        <translation>&amp;Codebeispiel (&lt;pre&gt;&lt;code&gt;)</translation>
    </message>
    <message>
        <source>&amp;Group (&lt;div&gt;)</source>
        <translation>&amp;Gruppe (&lt;div&gt;)</translation>
    </message>
    <message>
        <source>&amp;Paragraph (&lt;p&gt;)</source>
        <translation>&amp;Absatz (&lt;p&gt;)</translation>
    </message>
    <message>
        <source>Pre&amp;formatted Text (&lt;pre&gt;)</source>
        <translation>&amp;Vorformatierter Text (&lt;pre&gt;)</translation>
    </message>
    <message>
        <source>Heading Level &amp;1 (&lt;h1&gt;)</source>
        <translation>Überschrift Ebene &amp;1 (&lt;h1&gt;)</translation>
    </message>
    <message>
        <source>Heading Level &amp;2 (&lt;h2&gt;)</source>
        <translation>Überschrift Ebene &amp;2 (&lt;h2&gt;)</translation>
    </message>
    <message>
        <source>Heading Level &amp;3 (&lt;h3&gt;)</source>
        <translation>Überschrift Ebene &amp;3 (&lt;h3&gt;)</translation>
    </message>
    <message>
        <source>Heading Level &amp;4 (&lt;h4&gt;)</source>
        <translation>Überschrift Ebene &amp;4 (&lt;h4&gt;)</translation>
    </message>
    <message>
        <source>Heading Level &amp;5 (&lt;h5&gt;)</source>
        <translation>Überschrift Ebene &amp;5 (&lt;h5&gt;)</translation>
    </message>
    <message>
        <source>Heading Level &amp;6 (&lt;h6&gt;)</source>
        <translation>Überschrift Ebene &amp;6 (&lt;h6&gt;)</translation>
    </message>
    <message>
        <source>F&amp;ieldset (&lt;fieldset&gt;)</source>
        <translation>Feld&amp;gruppe (&lt;fieldset&gt;)</translation>
    </message>
    <message>
        <source>&amp;Form (&lt;form&gt;)</source>
        <translation>&amp;Formular (&lt;form&gt;)</translation>
    </message>
    <message>
        <source>Lege&amp;nd (&lt;legend&gt;)</source>
        <translation>&amp;Legende (&lt;legend&gt;)</translation>
    </message>
    <message>
        <source>&amp;Checkbox (&lt;input type=&quot;checkbox&quot;&gt;)</source>
        <translation>&amp;Kontrollkästchen (&lt;input type=&quot;checkbox&quot;&gt;)</translation>
    </message>
    <message>
        <source>&amp;Multiline Textbox (&lt;textarea&gt;)</source>
        <translation>&amp;Mehrzeiliges Textfeld (&lt;textarea&gt;)</translation>
    </message>
    <message>
        <source>&amp;Radio Button (&lt;input type=&quot;radio&quot;&gt;)</source>
        <translation>&amp;Optionsfeld (&lt;input type=&quot;radio&quot;&gt;)</translation>
    </message>
    <message>
        <source>Reset &amp;Button (&lt;submit type=&quot;reset&quot;&gt;)</source>
        <translation>&amp;Zurücksetzen-Schaltfläche (&lt;submit type=&quot;reset&quot;&gt;)</translation>
    </message>
    <message>
        <source>&amp;Submit Button (&lt;input type=&quot;submit&quot;&gt;)</source>
        <translation>&amp;Absenden-Schaltfläche (&lt;input type=&quot;submit&quot;&gt;)</translation>
    </message>
    <message>
        <source>&amp;Textbox (&lt;input type=&quot;text&quot;&gt;)</source>
        <translation>&amp;Textfeld (&lt;input type=&quot;text&quot;&gt;)</translation>
    </message>
    <message>
        <source>&amp;Dropdown List (&lt;select&gt;)</source>
        <translation>&amp;Auswahlliste (&lt;select&gt;)</translation>
    </message>
    <message>
        <source>&amp;Group of  Items (&lt;optgroup&gt;)</source>
        <translation>&amp;Gruppe von  Einträgen (&lt;optgroup&gt;)</translation>
    </message>
    <message>
        <source>&amp;Option (&lt;option&gt;)</source>
        <translation>&amp;Option (&lt;option&gt;)</translation>
    </message>
    <message>
        <source>M&amp;ultiselect List (&lt;select multiple&gt;)</source>
        <translation>Liste mit &amp;Mehrfachauswahl (&lt;select multiple&gt;)</translation>
    </message>
    <message>
        <source>&amp;Label  (&lt;label for=&quot;&quot;&gt;)</source>
        <translation>&amp;Beschriftung  (&lt;label for=&quot;&quot;&gt;)</translation>
    </message>
    <message>
        <source>&amp;Abbreviation (&lt;abbr&gt;)</source>
        <translation>&amp;Abkürzung (&lt;abbr&gt;)</translation>
    </message>
    <message>
        <source>Acrony&amp;m (&lt;acronym&gt;)</source>
        <translation>Akrony&amp;m (&lt;acronym&gt;)</translation>
    </message>
    <message>
        <source>Citatio&amp;n (&lt;cite&gt;)</source>
        <translation>&amp;Zitat (&lt;cite&gt;)</translation>
    </message>
    <message>
        <source>&amp;Code (&lt;code&gt;)</source>
        <translation>&amp;Code (&lt;code&gt;)</translation>
    </message>
    <message>
        <source>&amp;Definition (&lt;dfn&gt;)</source>
        <translation>&amp;Definition (&lt;dfn&gt;)</translation>
    </message>
    <message>
        <source>Deletion or Iron&amp;y (&lt;del&gt;)</source>
        <translation>Streichung oder &amp;Ironie (&lt;del&gt;)</translation>
    </message>
    <message>
        <source>&amp;Emphasis (&lt;em&gt;)</source>
        <translation>&amp;Betonung (&lt;em&gt;)</translation>
    </message>
    <message>
        <source>&amp;Hyperlink (&lt;a href&gt;)</source>
        <translation>&amp;Hyperlink (&lt;a href&gt;)</translation>
    </message>
    <message>
        <source>G&amp;raphic (&lt;img&gt;)</source>
        <translation>G&amp;rafik (&lt;img&gt;)</translation>
    </message>
    <message>
        <source>Insertion or A&amp;fterthought (&lt;ins&gt;)</source>
        <translation>Einfügung oder &amp;Nachtrag (&lt;ins&gt;)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Input (&lt;kbd&gt;)</source>
        <translation>&amp;Tastatureingabe (&lt;kbd&gt;)</translation>
    </message>
    <message>
        <source>Sample of &amp;Output (&lt;samp&gt;)</source>
        <translation>Beispiel&amp;ausgabe (&lt;samp&gt;)</translation>
    </message>
    <message>
        <source>&amp;Strong Emphasis (&lt;strong&gt;)</source>
        <translation>&amp;Starke Betonung (&lt;strong&gt;)</translation>
    </message>
    <message>
        <source>&amp;Variable (&lt;var&gt;)</source>
        <translation>&amp;Variable (&lt;var&gt;)</translation>
    </message>
    <message>
        <source>&amp;Bold (&lt;b&gt;)</source>
        <translation>&amp;Fett (&lt;b&gt;)</translation>
    </message>
    <message>
        <source>&amp;Group (&lt;span&gt;)</source>
        <translation>&amp;Gruppe (&lt;span&gt;)</translation>
    </message>
    <message>
        <source>&amp;Italic (&lt;i&gt;)</source>
        <translation>&amp;Kursiv (&lt;i&gt;)</translation>
    </message>
    <message>
        <source>&amp;Line Break (&lt;br&gt;)</source>
        <translation>&amp;Zeilenumbruch (&lt;br&gt;)</translation>
    </message>
    <message>
        <source>Subscrip&amp;t (&lt;sub&gt;)</source>
        <translation>&amp;Tiefgestellt (&lt;sub&gt;)</translation>
    </message>
    <message>
        <source>Su&amp;perscipt (&lt;sup&gt;)</source>
        <translation>&amp;Hochgestellt (&lt;sup&gt;)</translation>
    </message>
    <message>
        <source>&amp;Underline (&lt;u&gt;)</source>
        <translation>&amp;Unterstrichen (&lt;u&gt;)</translation>
    </message>
    <message>
        <source>&amp;Ordered List (&lt;ol&gt;)</source>
        <translation>&amp;Nummerierte Liste (&lt;ol&gt;)</translation>
    </message>
    <message>
        <source>&amp;Unordered List (&lt;ul&gt;)</source>
        <translation>&amp;Aufzählung (&lt;ul&gt;)</translation>
    </message>
    <message>
        <source>List &amp;Item (&lt;li&gt;)</source>
        <translation>Listen&amp;eintrag (&lt;li&gt;)</translation>
    </message>
    <message>
        <source>&amp;Definition List (&lt;dl&gt;)</source>
        <translation>&amp;Definitionsliste (&lt;dl&gt;)</translation>
    </message>
    <message>
        <source>&amp;Term (&lt;dt&gt;)</source>
        <translation>&amp;Begriff (&lt;dt&gt;)</translation>
    </message>
    <message>
        <source>D&amp;escription (&lt;dd&gt;)</source>
        <translation>B&amp;eschreibung (&lt;dd&gt;)</translation>
    </message>
    <message>
        <source>&amp;Table (&lt;table&gt;)</source>
        <translation>&amp;Tabelle (&lt;table&gt;)</translation>
    </message>
    <message>
        <source>&amp;Caption (&lt;caption&gt;)</source>
        <translation>&amp;Beschriftung (&lt;caption&gt;)</translation>
    </message>
    <message>
        <source>&amp;Row (&lt;tr&gt;)</source>
        <translation>&amp;Zeile (&lt;tr&gt;)</translation>
    </message>
    <message>
        <source>Column &amp;Heading (&lt;th scope=&quot;col&quot;&gt;)</source>
        <translation>&amp;Spaltenkopf (&lt;th scope=&quot;col&quot;&gt;)</translation>
    </message>
    <message>
        <source>R&amp;ow Heading (&lt;th scope=&quot;row&quot;&gt;)</source>
        <translation>Zeilen&amp;kopf (&lt;th scope=&quot;row&quot;&gt;)</translation>
    </message>
    <message>
        <source>&amp;Data Cell (&lt;td&gt;)</source>
        <translation>&amp;Datenzelle (&lt;td&gt;)</translation>
    </message>
    <message>
        <source>Header &amp;Section (thead)</source>
        <translation>&amp;Kopfbereich (thead)</translation>
    </message>
    <message>
        <source>&amp;Body Section (&lt;tbody&gt;)</source>
        <translation>&amp;Rumpfbereich (&lt;tbody&gt;)</translation>
    </message>
    <message>
        <source>&amp;Footer Section (&lt;tfoot&gt;)</source>
        <translation>&amp;Fußbereich (&lt;tfoot&gt;)</translation>
    </message>
    <message>
        <source>&amp;Image (&lt;div class=&quot;img&quot;&gt;)</source>
        <translation>&amp;Bild (&lt;div class=&quot;img&quot;&gt;)</translation>
    </message>
    <message>
        <source>&amp;Photograph (&lt;div class=&quot;picture&quot;&gt;)</source>
        <translation>&amp;Foto (&lt;div class=&quot;picture&quot;&gt;)</translation>
    </message>
    <message>
        <source>P&amp;oetry (&lt;blockquote class=&quot;poem&quot;&gt;)</source>
        <translation>&amp;Gedicht (&lt;blockquote class=&quot;poem&quot;&gt;)</translation>
    </message>
    <message>
        <source>Navigation List (&lt;ul&gt;&lt;li&gt;&lt;a href&gt;)</source>
        <translation>Navigationsliste (&lt;ul&gt;&lt;li&gt;&lt;a href&gt;)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Eigenes...</translation>
    </message>
    <message>
        <source>&amp;Automatic (&lt;table&gt;&lt;tr&gt;&lt;td&gt;)</source>
        <translation>&amp;Automatisch (&lt;table&gt;&lt;tr&gt;&lt;td&gt;)</translation>
    </message>
</context>
<context>
    <name>GoToBar</name>
    <message>
        <source>Go to line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>&amp;Go To Line</source>
        <translation>&amp;Gehe zu Zeile</translation>
    </message>
    <message>
        <source>&amp;Line:</source>
        <translation>&amp;Zeile:</translation>
    </message>
    <message>
        <source>Colu&amp;mn:</source>
        <translation>&amp;Spalte:</translation>
    </message>
</context>
<context>
    <name>JournalRecovery</name>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message numerus="yes">
        <source>Discard the unsaved changes of %n document(s)? They cannot be recovered afterwards.</source>
        <translation>
            <numerusform>Die ungespeicherten Änderungen von %n Dokument verwerfen? Sie können danach nicht wiederhergestellt werden.</numerusform>
            <numerusform>Die ungespeicherten Änderungen von %n Dokumenten verwerfen? Sie können danach nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>&apos;%1&apos; cannot be made: %2</source>
        <translation>&apos;%1&apos; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read: %2</source>
        <translation>&apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link, not a folder.</source>
        <translation>&apos;%1&apos; ist ein Link, kein Ordner.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>&apos;%1&apos; ist kein Ordner.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to another user.</source>
        <translation>&apos;%1&apos; gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2</source>
        <translation>&apos;%1&apos; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; changed while it was checked.</source>
        <translation>&apos;%1&apos; hat sich während der Prüfung geändert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be closed to others: %2</source>
        <translation>&apos;%1&apos; kann nicht für andere gesperrt werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be made.</source>
        <translation>&apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be written: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be synced: %2</source>
        <translation>&apos;%1&apos; kann nicht auf die Platte gebracht werden: %2</translation>
    </message>
</context>
<context>
    <name>LineEndingCommands</name>
    <message>
        <source>&amp;Unix (LF)</source>
        <translation>&amp;Unix (LF)</translation>
    </message>
    <message>
        <source>&amp;Windows (CR LF)</source>
        <translation>&amp;Windows (CR LF)</translation>
    </message>
    <message>
        <source>Classic &amp;Mac (CR)</source>
        <translation>Klassischer &amp;Mac (CR)</translation>
    </message>
    <message>
        <source>Line Ending&amp;s</source>
        <translation>&amp;Zeilenenden</translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>Links from the site&apos;s root such as &quot;%1&quot; are not checked: no root folder is set</source>
        <translation>Links ab dem Stamm der Website wie &quot;%1&quot; werden nicht geprüft: kein Stammordner gesetzt</translation>
    </message>
    <message>
        <source>Relative links such as &quot;%1&quot; are checked once the page is saved in a folder</source>
        <translation>Relative Links wie &quot;%1&quot; werden geprüft, sobald die Seite in einem Ordner gespeichert ist</translation>
    </message>
    <message>
        <source>Broken link &quot;%1&quot;: no file %2</source>
        <translation>Defekter Link &quot;%1&quot;: keine Datei %2</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; not checked: %2: %3</source>
        <translation>Link &quot;%1&quot; nicht geprüft: %2: %3</translation>
    </message>
</context>
<context>
    <name>ListBox</name>
    <message numerus="yes">
        <source>%n items copied</source>
        <translation>
            <numerusform>%n Eintrag kopiert</numerusform>
            <numerusform>%n Einträge kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>No items removed</source>
        <translation>Keine Einträge entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n items removed</source>
        <translation>
            <numerusform>%n Eintrag entfernt</numerusform>
            <numerusform>%n Einträge entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>ListBox Context Menu</source>
        <translation>Kontextmenü der Liste</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Remove	Del</source>
        <translation>&amp;Entfernen	Entf</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Alle auswählen	Strg+A</translation>
    </message>
    <message>
        <source>&amp;Invert Selection	Ctrl+Shift+A</source>
        <translation>Auswahl &amp;umkehren	Strg+Umschalt+A</translation>
    </message>
    <message>
        <source>&amp;Swap Around</source>
        <translation>&amp;Vertauschen</translation>
    </message>
    <message>
        <source>Deselect &amp;All	Ctrl+A</source>
        <translation>&amp;Auswahl aufheben	Strg+A</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>1 item selected</source>
        <translation>1 Eintrag ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n items selected</source>
        <translation>
            <numerusform>%n Eintrag ausgewählt</numerusform>
            <numerusform>%n Einträge ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Find/Replace</source>
        <translation>Suchen/Ersetzen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Z. %1, Sp. %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Customise Toolbar...</source>
        <translation>Werkzeugleiste an&amp;passen...</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Files Sidebar</source>
        <translation>Datei-&amp;Seitenleiste</translation>
    </message>
    <message>
        <source>Fit Sidebar to Item &amp;Width</source>
        <translation>Seitenleiste an Eintrags&amp;breite anpassen</translation>
    </message>
    <message>
        <source>Tabbed Doc&amp;uments</source>
        <translation>Dokumente als &amp;Reiter</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Starting program...</source>
        <translation>Programm wird gestartet...</translation>
    </message>
    <message>
        <source>(No files open.) </source>
        <translation>(Keine Dateien geöffnet.) </translation>
    </message>
    <message>
        <source>Closing program...</source>
        <translation>Programm wird beendet...</translation>
    </message>
    <message>
        <source>The settings could not be saved to &apos;%1&apos;: %2</source>
        <translation>Die Einstellungen konnten nicht in &apos;%1&apos; gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Saving &apos;%1&apos; did not finish. Its old text is kept in &apos;%2&apos;.</source>
        <translation>Das Speichern von &apos;%1&apos; wurde nicht beendet. Der alte Text liegt in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Restore the old text</source>
        <translation>Den alten Text wiederherstellen</translation>
    </message>
    <message>
        <source>Open the old text</source>
        <translation>Den alten Text öffnen</translation>
    </message>
    <message>
        <source>Delete the old text</source>
        <translation>Den alten Text löschen</translation>
    </message>
    <message>
        <source>Could not restore &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery after a crash: %1</source>
        <translation>Ungespeicherte Änderungen können nicht für die Wiederherstellung nach einem Absturz aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>OpenManyDialog</name>
    <message>
        <source>Open Many</source>
        <translation>Viele öffnen</translation>
    </message>
    <message>
        <source>Search for Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Fol&amp;der:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Include subfolders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Filt&amp;ers:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Searching folders...</source>
        <translation>Ordner werden durchsucht...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Folder could not be read: %1: %2</source>
        <translation>Ordner konnte nicht gelesen werden: %1: %2</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Suche angehalten</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;Results of search: %1</source>
        <translation>Such&amp;ergebnisse: %1</translation>
    </message>
    <message>
        <source>&amp;Results of search: %1    Searching: %2</source>
        <translation>Such&amp;ergebnisse: %1    Durchsucht wird: %2</translation>
    </message>
    <message>
        <source>&amp;Open Files</source>
        <translation>Dateien ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Deselect &amp;All</source>
        <translation>&amp;Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select the folder you would like to search:</source>
        <translation>Den zu durchsuchenden Ordner auswählen:</translation>
    </message>
</context>
<context>
    <name>PageCheckCommands</name>
    <message>
        <source>Check &amp;Page</source>
        <translation>Seite &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Next Check Result</source>
        <translation>&amp;Nächstes Prüfergebnis</translation>
    </message>
    <message>
        <source>Pre&amp;vious Check Result</source>
        <translation>&amp;Voriges Prüfergebnis</translation>
    </message>
    <message>
        <source>Check &amp;Results</source>
        <translation>Prüf&amp;ergebnisse</translation>
    </message>
    <message>
        <source>Un&amp;derline Check Results</source>
        <translation>Prüfergebnisse &amp;unterstreichen</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 wird geprüft...</translation>
    </message>
    <message>
        <source>%1 changed during the check: it is checked again when left alone</source>
        <translation>%1 wurde während der Prüfung geändert: sie wird erneut geprüft, sobald sie ruht</translation>
    </message>
    <message>
        <source>%1: no problems found</source>
        <translation>%1: keine Probleme gefunden</translation>
    </message>
    <message>
        <source>%1: errors %2, warnings %3, notes %4</source>
        <translation>%1: Fehler %2, Warnungen %3, Hinweise %4</translation>
    </message>
    <message>
        <source>No check results</source>
        <translation>Keine Prüfergebnisse</translation>
    </message>
    <message>
        <source>Root Folder</source>
        <translation>Stammordner</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Leer)</translation>
    </message>
    <message>
        <source>All Recent &amp;Files...</source>
        <translation>&amp;Alle zuletzt geöffneten Dateien...</translation>
    </message>
    <message>
        <source>Reopen Last &amp;Session</source>
        <translation>Letzte &amp;Sitzung wieder öffnen</translation>
    </message>
    <message>
        <source>Reopen the last session at start-up</source>
        <translation>Letzte Sitzung beim Start wieder öffnen</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Recover Unsaved Documents</source>
        <translation>Ungespeicherte Dokumente wiederherstellen</translation>
    </message>
    <message>
        <source>Inkwright did not close normally. These documents had changes that were not saved:</source>
        <translation>Inkwright wurde nicht normal beendet. Diese Dokumente hatten ungespeicherte Änderungen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>File on Disk</source>
        <translation>Datei auf der Platte</translation>
    </message>
    <message>
        <source>damaged: cannot be recovered</source>
        <translation>beschädigt: kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Open as &amp;New Documents</source>
        <translation>Als &amp;neue Dokumente öffnen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>RecoveryJournal</name>
    <message>
        <source>The recovery journal&apos;s lock in &apos;%1&apos; cannot be taken.</source>
        <translation>Die Sperre des Wiederherstellungsjournals in &apos;%1&apos; kann nicht übernommen werden.</translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>Overwrite the conflicted file, %1?<byte value="xd"/>
<byte value="xd"/>
%1 was replaced by another file.<byte value="xd"/>
Previous action: %2<byte value="xd"/>
File modified: %3<byte value="xd"/>
Current action: %4</source>
        <translation>Die Datei %1 trotz des Konflikts überschreiben?<byte value="xd"/>
<byte value="xd"/>
%1 wurde durch eine andere Datei ersetzt.<byte value="xd"/>
Letzte Aktion: %2<byte value="xd"/>
Datei geändert: %3<byte value="xd"/>
Aktuelle Aktion: %4</translation>
    </message>
    <message>
        <source>Overwrite the conflicted file, %1?<byte value="xd"/>
<byte value="xd"/>
Previous action: %2<byte value="xd"/>
File modified: %3<byte value="xd"/>
Current action: %4</source>
        <translation>Die Datei %1 trotz des Konflikts überschreiben?<byte value="xd"/>
<byte value="xd"/>
Letzte Aktion: %2<byte value="xd"/>
Datei geändert: %3<byte value="xd"/>
Aktuelle Aktion: %4</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>No files opened.</source>
        <translation>Keine Dateien geöffnet.</translation>
    </message>
    <message>
        <source>File opened.</source>
        <translation>Datei geöffnet.</translation>
    </message>
    <message>
        <source>Both files opened.</source>
        <translation>Beide Dateien geöffnet.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files opened.</source>
        <translation>
            <numerusform>Alle %n Datei geöffnet.</numerusform>
            <numerusform>Alle %n Dateien geöffnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>No files saved.</source>
        <translation>Keine Dateien gespeichert.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <source>Both files saved.</source>
        <translation>Beide Dateien gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files saved.</source>
        <translation>
            <numerusform>Alle %n Datei gespeichert.</numerusform>
            <numerusform>Alle %n Dateien gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files closed</source>
        <translation>Alle Dateien geschlossen</translation>
    </message>
    <message>
        <source>No files closed</source>
        <translation>Keine Dateien geschlossen</translation>
    </message>
    <message>
        <source>1 file closed</source>
        <translation>1 Datei geschlossen</translation>
    </message>
    <message numerus="yes">
        <source>%n files closed</source>
        <translation>
            <numerusform>%n Datei geschlossen</numerusform>
            <numerusform>%n Dateien geschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving file %1 of %2</source>
        <translation>Datei %1 von %2 wird gespeichert</translation>
    </message>
    <message>
        <source>Opening file %1 of %2</source>
        <translation>Datei %1 von %2 wird geöffnet</translation>
    </message>
    <message>
        <source>Closing file: %1 of %2</source>
        <translation>Datei wird geschlossen: %1 von %2</translation>
    </message>
    <message>
        <source>1 byte selected</source>
        <translation>1 Byte ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes selected</source>
        <translation>
            <numerusform>%n Byte ausgewählt</numerusform>
            <numerusform>%n Bytes ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files saved. Could not save &apos;%2&apos;: %3</source>
        <translation>
            <numerusform>%1 von %n Datei gespeichert. &apos;%2&apos; konnte nicht gespeichert werden: %3</numerusform>
            <numerusform>%1 von %n Dateien gespeichert. &apos;%2&apos; konnte nicht gespeichert werden: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; konnte nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files opened. %2</source>
        <translation>
            <numerusform>%1 von %n Datei geöffnet. %2</numerusform>
            <numerusform>%1 von %n Dateien geöffnet. %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Not enough memory to open &apos;%1&apos;</source>
        <translation>Nicht genug Speicher, um &apos;%1&apos; zu öffnen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is %2, more than a quarter of the memory still free. Open it anyway?</source>
        <translation>&apos;%1&apos; ist %2 groß, mehr als ein Viertel des noch freien Speichers. Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message numerus="yes">
        <source>There are %n unsaved files. Would you like to save them?</source>
        <translation>
            <numerusform>Es gibt %n ungespeicherte Datei. Möchten Sie sie speichern?</numerusform>
            <numerusform>Es gibt %n ungespeicherte Dateien. Möchten Sie sie speichern?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Invalid pattern: %1</source>
        <translation>Ungültiges Muster: %1</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomiseDialog</name>
    <message>
        <source>Customise Toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>&amp;Add -&gt;</source>
        <translation>&amp;Hinzufügen -&gt;</translation>
    </message>
    <message>
        <source>&lt;- &amp;Remove</source>
        <translation>&lt;- &amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>A&amp;vailable buttons:</source>
        <translation>&amp;Verfügbare Schaltflächen:</translation>
    </message>
    <message>
        <source>&amp;Toolbar buttons:</source>
        <translation>Schaltflächen der &amp;Werkzeugleiste:</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
</context>
<context>
    <name>TypingAids</name>
    <message>
        <source>Close Tags &amp;Automatically</source>
        <translation>Tags &amp;automatisch schließen</translation>
    </message>
    <message>
        <source>Comp&amp;lete While Typing</source>
        <translation>Beim Tippen &amp;vervollständigen</translation>
    </message>
</context>
<context>
    <name>ViewOptions</name>
    <message>
        <source>S&amp;yntax Colouring</source>
        <translation>Syntax&amp;hervorhebung</translation>
    </message>
    <message>
        <source>Line &amp;Numbers</source>
        <translation>Zeilen&amp;nummern</translation>
    </message>
    <message>
        <source>Word Wra&amp;p</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>R&amp;estore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>All &amp;Windows...</source>
        <translation>&amp;Alle Fenster...</translation>
    </message>
</context>
</TS>
