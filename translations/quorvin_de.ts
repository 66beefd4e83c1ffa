<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>qv::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Quorvin</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qv::AddAddressDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please Enter an Address</source>
        <translation>Bitte geben Sie eine Adresse ein</translation>
    </message>
</context>
<context>
    <name>qv::AddChoiceDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Menu Choice</source>
        <translation>Menüeintrag</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>qv::AddressBookDialog</name>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Add....</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Save....</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Number of Links:</source>
        <translation>Anzahl der Links:</translation>
    </message>
    <message>
        <source>Number of Links</source>
        <translation>Anzahl der Links</translation>
    </message>
    <message>
        <source>Error can&apos;t open, read or find addnum.qvn</source>
        <translation>Fehler: addnum.qvn kann nicht gefunden, geöffnet oder gelesen werden</translation>
    </message>
    <message>
        <source>Error can&apos;t reset addnum.qvn</source>
        <translation>Fehler: addnum.qvn kann nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Error can&apos;t reset address.qvn</source>
        <translation>Fehler: address.qvn kann nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Error can&apos;t save addnum.qvn</source>
        <translation>Fehler: addnum.qvn kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Error can&apos;t save address.qvn</source>
        <translation>Fehler: address.qvn kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Warning: All addresses will be cleared. Proceed?</source>
        <translation>Achtung: Alle Adressen werden gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Error can&apos;t clear address.qvn</source>
        <translation>Fehler: address.qvn kann nicht geleert werden</translation>
    </message>
    <message>
        <source>Error can&apos;t clear addnum.qvn</source>
        <translation>Fehler: addnum.qvn kann nicht geleert werden</translation>
    </message>
    <message>
        <source>All addresses have been cleared.</source>
        <translation>Alle Adressen wurden gelöscht.</translation>
    </message>
</context>
<context>
    <name>qv::AdvancedTextDialog</name>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Comment: (Not displayed on screen)</source>
        <translation>Kommentar: (wird nicht angezeigt)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment text</source>
        <translation>Text des Kommentars</translation>
    </message>
    <message>
        <source>Flashing Text</source>
        <translation>Blinkender Text</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>qv::BrowserDialog</name>
    <message>
        <source>Select Web Browser</source>
        <translation>Webbrowser auswählen</translation>
    </message>
    <message>
        <source>Double Click File to Select...</source>
        <translation>Zum Auswählen Datei doppelklicken …</translation>
    </message>
    <message>
        <source>Select path for Web Browser</source>
        <translation>Ort des Webbrowsers wählen</translation>
    </message>
    <message>
        <source>Web browser folder</source>
        <translation>Ordner des Webbrowsers</translation>
    </message>
    <message>
        <source>Web browser program</source>
        <translation>Programm des Webbrowsers</translation>
    </message>
    <message>
        <source>Web browser drive</source>
        <translation>Laufwerk des Webbrowsers</translation>
    </message>
    <message>
        <source>Select path of Web Page</source>
        <translation>Ort der Webseite wählen</translation>
    </message>
    <message>
        <source>Web page folder</source>
        <translation>Ordner der Webseite</translation>
    </message>
    <message>
        <source>Web page file</source>
        <translation>Datei der Webseite</translation>
    </message>
    <message>
        <source>Web page drive</source>
        <translation>Laufwerk der Webseite</translation>
    </message>
    <message>
        <source>Web Browser:</source>
        <translation>Webbrowser:</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>Web Page:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Minimise Quorvin on Execute</source>
        <translation>Quorvin beim Start minimieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit Viewer</source>
        <translation>Anzeige &amp;beenden</translation>
    </message>
    <message>
        <source>Set as &amp;Default</source>
        <translation>Als &amp;Standard festlegen</translation>
    </message>
    <message>
        <source>Please Select a Web Browser</source>
        <translation>Bitte wählen Sie einen Webbrowser aus</translation>
    </message>
    <message>
        <source>Please Select an HTML file</source>
        <translation>Bitte wählen Sie eine HTML-Datei aus</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Error can&apos;t save: %1</source>
        <translation>Fehler beim Speichern: %1</translation>
    </message>
</context>
<context>
    <name>qv::CheckBoxFieldDialog</name>
    <message>
        <source>Check Box Properties</source>
        <translation>Eigenschaften des Kontrollkästchens</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Angekreuzt</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Nicht angekreuzt</translation>
    </message>
</context>
<context>
    <name>qv::ChoiceFieldDialog</name>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>qv::ColourTable</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
</context>
<context>
    <name>qv::Contrast</name>
    <message>
        <source>%1 is hard to read here: contrast %2:1, 4.5:1 is needed.</source>
        <translation>%1 ist hier schwer zu lesen: Kontrast %2:1, nötig ist 4,5:1.</translation>
    </message>
    <message>
        <source> Try %1.</source>
        <translation> Versuchen Sie %1.</translation>
    </message>
</context>
<context>
    <name>qv::Controls</name>
    <message>
        <source>A defining keyword is at most %1 characters long.</source>
        <translation>Ein Schlüsselwort hat höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>qv::DropDownFieldDialog</name>
    <message>
        <source>Drop Down Menu Properties</source>
        <translation>Eigenschaften der Aufklappliste</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <source>Default Selection:</source>
        <translation>Vorauswahl:</translation>
    </message>
    <message>
        <source>Default Selection</source>
        <translation>Vorauswahl</translation>
    </message>
</context>
<context>
    <name>qv::ElementEditor</name>
    <message>
        <source>A new mail form is under construction in the form builder.
Discard it to edit the selected form?</source>
        <translation>Im Formularfenster wird gerade ein neues Mailformular erstellt.
Es verwerfen, um das ausgewählte Formular zu bearbeiten?</translation>
    </message>
    <message>
        <source>The selected mail form could not be found in the HTML, so it cannot be edited.

It may have been changed by hand in the HTML view.</source>
        <translation>Das ausgewählte Mailformular wurde im HTML nicht gefunden und kann daher nicht bearbeitet werden.

Vielleicht wurde es in der HTML-Ansicht von Hand geändert.</translation>
    </message>
    <message>
        <source>Please Select a Procedure from the list above</source>
        <translation>Bitte wählen Sie oben ein Element aus der Liste aus</translation>
    </message>
    <message>
        <source>The picture %1 could not be shown in the preview.
Its other values are filled in as the page has them.</source>
        <translation>Das Bild %1 konnte in der Vorschau nicht angezeigt werden.
Seine übrigen Werte sind so eingetragen, wie die Seite sie hat.</translation>
    </message>
</context>
<context>
    <name>qv::FieldDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Button is:</source>
        <translation>Feld steht:</translation>
    </message>
    <message>
        <source>Left of Caption</source>
        <translation>Links der Beschriftung</translation>
    </message>
    <message>
        <source>Right of Caption</source>
        <translation>Rechts der Beschriftung</translation>
    </message>
</context>
<context>
    <name>qv::FormElement</name>
    <message>
        <source>Please Enter a Width</source>
        <translation>Bitte geben Sie eine Breite ein</translation>
    </message>
    <message>
        <source>Please Enter a Name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>Please Enter a Height</source>
        <translation>Bitte geben Sie eine Höhe ein</translation>
    </message>
    <message>
        <source>Please Enter a Value</source>
        <translation>Bitte geben Sie einen Wert ein</translation>
    </message>
    <message>
        <source>Please Enter a Group Name</source>
        <translation>Bitte geben Sie einen Gruppennamen ein</translation>
    </message>
    <message>
        <source>Please Set a Default Selection </source>
        <translation>Bitte legen Sie eine Vorauswahl fest </translation>
    </message>
    <message>
        <source>Please Enter a Choice</source>
        <translation>Bitte geben Sie einen Eintrag ein</translation>
    </message>
    <message>
        <source>Please Enter an Email Address</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please set a Defining Keyword</source>
        <translation>Bitte legen Sie ein Schlüsselwort fest</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message>
        <source>Quorvin Help</source>
        <translation>Quorvin-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>en</source>
        <comment>help language</comment>
        <extracomment>The folder of the help topics in this translation&apos;s language: its language code (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>The help book %1 could not be found.</source>
        <translation>Das Hilfebuch %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no help topic for &quot;%1&quot;.</source>
        <translation>Zu „%1“ gibt es kein Hilfethema.</translation>
    </message>
</context>
<context>
    <name>qv::LayoutsDialog</name>
    <message>
        <source>More...</source>
        <translation>Weitere …</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>List and Guide</source>
        <translation>Liste und Skizze</translation>
    </message>
    <message>
        <source>List and HTML</source>
        <translation>Liste und HTML</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML and Guide</source>
        <translation>HTML und Skizze</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>qv::LinkDialog</name>
    <message>
        <source>Insert a Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Type the name of the Link</source>
        <translation>Geben Sie das Ziel des Links ein</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Or a page of &amp;your site:</source>
        <translation>Oder eine Seite &amp;Ihrer Website:</translation>
    </message>
    <message>
        <source>Pages of the site</source>
        <translation>Seiten der Website</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(noch keine)</translation>
    </message>
    <message>
        <source>Address Book...</source>
        <translation>Adressbuch …</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Use a Picture</source>
        <translation>Bild verwenden</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Browse &gt;&gt;</source>
        <translation>Durchsuchen &gt;&gt;</translation>
    </message>
    <message>
        <source>Link settings</source>
        <translation>Linkeinstellungen</translation>
    </message>
    <message>
        <source>Internet Link (http://...)</source>
        <translation>Internetlink (http://…)</translation>
    </message>
    <message>
        <source>Another Page</source>
        <translation>Andere Seite</translation>
    </message>
    <message>
        <source>Email Address (you@example.com)</source>
        <translation>E-Mail-Adresse (sie@example.com)</translation>
    </message>
    <message>
        <source>File (ZIP, JPG etc)</source>
        <translation>Datei (ZIP, JPG usw.)</translation>
    </message>
    <message>
        <source>Link Type</source>
        <translation>Linkart</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Font and Style</source>
        <translation>Schrift und Stil</translation>
    </message>
    <message>
        <source>Defining Keyword       (10 characters max.)</source>
        <translation>Schlüsselwort       (höchstens 10 Zeichen)</translation>
    </message>
    <message>
        <source>Defining Keyword (10 characters max.)</source>
        <translation>Schlüsselwort (höchstens 10 Zeichen)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Link body</source>
        <translation>Inhalt des Links</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Alternate Caption:</source>
        <translation>Alternativtext:</translation>
    </message>
    <message>
        <source>Alternate Caption</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>(choose one)</source>
        <translation>(bitte wählen)</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Link bearbeiten</translation>
    </message>
    <message>
        <source> looks like an e-mail address.
Make this an e-mail link (mailto:</source>
        <translation> sieht wie eine E-Mail-Adresse aus.
Daraus einen E-Mail-Link machen (mailto:</translation>
    </message>
    <message>
        <source>The link to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>Der zu ändernde Link wurde in der Seite nicht gefunden.
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>qv::LinkElement</name>
    <message>
        <source>Please Enter an Internet Address</source>
        <translation>Bitte geben Sie eine Internetadresse ein</translation>
    </message>
    <message>
        <source>Please Enter a Caption</source>
        <translation>Bitte geben Sie eine Beschriftung ein</translation>
    </message>
    <message>
        <source>Please Select a Picture</source>
        <translation>Bitte wählen Sie ein Bild aus</translation>
    </message>
    <message>
        <source>Please set a Height for your image</source>
        <translation>Bitte legen Sie eine Höhe für Ihr Bild fest</translation>
    </message>
    <message>
        <source>Please set a Width for your image</source>
        <translation>Bitte legen Sie eine Breite für Ihr Bild fest</translation>
    </message>
    <message>
        <source>Please set a Border Size for your image
                  (It can be 0)</source>
        <translation>Bitte legen Sie eine Rahmenbreite für Ihr Bild fest
                  (sie darf 0 sein)</translation>
    </message>
    <message>
        <source>Please set a defining keyword</source>
        <translation>Bitte legen Sie ein Schlüsselwort fest</translation>
    </message>
</context>
<context>
    <name>qv::MailFormDialog</name>
    <message>
        <source>Browser note</source>
        <translation>Hinweis zum Browser</translation>
    </message>
    <message>
        <source>Insert a Mail Form</source>
        <translation>Mailformular einfügen</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Defining Keyword       (10 characters max.)</source>
        <translation>Schlüsselwort       (höchstens 10 Zeichen)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Radio Button</source>
        <translation>Optionsfeld</translation>
    </message>
    <message>
        <source>Check Box</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>Drop Down Menu</source>
        <translation>Aufklappliste</translation>
    </message>
    <message>
        <source>One Line Text Box</source>
        <translation>Einzeiliges Textfeld</translation>
    </message>
    <message>
        <source>Scrolling Text Box</source>
        <translation>Mehrzeiliges Textfeld</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Push Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Form HTML</source>
        <translation>HTML des Formulars</translation>
    </message>
    <message>
        <source>Form Guide</source>
        <translation>Skizze des Formulars</translation>
    </message>
    <message>
        <source>The form&apos;s HTML, one field after another</source>
        <translation>Das HTML des Formulars, ein Feld nach dem anderen</translation>
    </message>
    <message>
        <source>The form&apos;s rough guide, one line per field</source>
        <translation>Die Skizze des Formulars, eine Zeile je Feld</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Edit Mail Form</source>
        <translation>Mailformular bearbeiten</translation>
    </message>
    <message>
        <source>The mail form to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>Das zu ändernde Mailformular wurde in der Seite nicht gefunden.
Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>qv::MainWindow</name>
    <message>
        <source>HTML F&amp;ile:</source>
        <translation>HTML-&amp;Datei:</translation>
    </message>
    <message>
        <source>Rough Gui&amp;de to how it looks:</source>
        <translation>S&amp;kizze, wie die Seite aussieht:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>    HTML</source>
        <translation>    HTML</translation>
    </message>
    <message>
        <source>    Guide</source>
        <translation>    Skizze</translation>
    </message>
    <message>
        <source>    List and Guide</source>
        <translation>    Liste und Skizze</translation>
    </message>
    <message>
        <source>    List</source>
        <translation>    Liste</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Recentl&amp;y Used Pages</source>
        <translation>&amp;Zuletzt verwendete Seiten</translation>
    </message>
    <message>
        <source>Recent pages</source>
        <translation>Zuletzt verwendete Seiten</translation>
    </message>
    <message>
        <source>L&amp;ist View:</source>
        <translation>&amp;Listenansicht:</translation>
    </message>
    <message>
        <source>HTML Gui&amp;de:</source>
        <translation>HTML-S&amp;kizze:</translation>
    </message>
    <message>
        <source>WOW!

You have won a billion dollars!!!

hehehehehe...</source>
        <translation>WOW!

Sie haben eine Milliarde Dollar gewonnen!!!

hihihihihi …</translation>
    </message>
    <message>
        <source>TE&amp;XT</source>
        <translation>TE&amp;XT</translation>
    </message>
    <message>
        <source>PICT&amp;URE</source>
        <translation>&amp;BILD</translation>
    </message>
    <message>
        <source>LIN&amp;K</source>
        <translation>LIN&amp;K</translation>
    </message>
    <message>
        <source>&amp;FORM</source>
        <translation>&amp;FORMULAR</translation>
    </message>
    <message>
        <source>HORI&amp;ZONTAL LINE</source>
        <translation>HORI&amp;ZONTALE LINIE</translation>
    </message>
    <message>
        <source>NEW &amp;LINE</source>
        <translation>NEUE Z&amp;EILE</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Weitere …</translation>
    </message>
    <message>
        <source>Pa&amp;ge</source>
        <translation>Sei&amp;te</translation>
    </message>
    <message>
        <source>Site (&amp;J)</source>
        <translation>Website (&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Title/Background</source>
        <translation>&amp;Titel/Hintergrund</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu …</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern …</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau …</translation>
    </message>
    <message>
        <source>&amp;Web Browser...</source>
        <translation>&amp;Webbrowser …</translation>
    </message>
    <message>
        <source>Choose the web browser that Preview uses</source>
        <translation>Den Webbrowser wählen, den die Vorschau verwendet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;holen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>B&amp;earbeiten …</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Hilfe zur Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber Quorvin</translation>
    </message>
</context>
<context>
    <name>qv::PageAddress</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>The folder could not be made</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>qv::PageFileKinds</name>
    <message>
        <source>|All Files|*</source>
        <translation>|Alle Dateien|*</translation>
    </message>
</context>
<context>
    <name>qv::PageFileOffer</name>
    <message>
        <source>Copy %1 into the page&apos;s folder?</source>
        <translation>Soll %1 in den Ordner der Seite kopiert werden?</translation>
    </message>
    <message>
        <source>The page&apos;s folder already has a different %1.
Do you want to replace it?</source>
        <translation>Im Ordner der Seite gibt es bereits eine andere Datei %1.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Can&apos;t copy %1 into the page&apos;s folder %2</source>
        <translation>%1 kann nicht in den Ordner der Seite %2 kopiert werden</translation>
    </message>
</context>
<context>
    <name>qv::PageHead</name>
    <message>
        <source>Please select an image for the background</source>
        <translation>Bitte wählen Sie ein Bild für den Hintergrund aus</translation>
    </message>
    <message>
        <source>Please select a sound file for the background</source>
        <translation>Bitte wählen Sie eine Klangdatei für den Hintergrund aus</translation>
    </message>
</context>
<context>
    <name>qv::PageHeadEdit</name>
    <message>
        <source>The page has no title tag (&lt;TITLE&gt; ... &lt;/TITLE&gt;) in its head, so its title and background can&apos;t be changed here.
The page was left as it was.</source>
        <translation>Der Kopf der Seite hat kein Titel-Tag (&lt;TITLE&gt; ... &lt;/TITLE&gt;), daher lassen sich Titel und Hintergrund hier nicht ändern.
Die Seite bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The page&apos;s head leaves a background sound tag open (no &quot;&gt;&quot; closes it before the next tag or the body tag), so the sound can&apos;t be changed here.
The page was left as it was.</source>
        <translation>Im Kopf der Seite ist ein Tag für den Hintergrundklang nicht geschlossen (kein „&gt;“ schließt es vor dem nächsten Tag oder dem Body-Tag), daher lässt sich der Klang hier nicht ändern.
Die Seite bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>A background sound is added on the line below the page&apos;s title, and this page&apos;s head has no such line (the title line runs into the body tag, has no line end or leaves a tag or a quoted value open), so the sound can&apos;t be added here.
The page was left as it was.</source>
        <translation>Ein Hintergrundklang kommt in die Zeile unter dem Titel der Seite, und der Kopf dieser Seite hat keine solche Zeile (die Titelzeile geht in das Body-Tag über, hat kein Zeilenende oder lässt ein Tag oder einen Wert in Anführungszeichen offen), daher lässt sich der Klang hier nicht hinzufügen.
Die Seite bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The page&apos;s body tag has no visited link colour (VLINK=), so its colours can&apos;t be changed here.
The page was left as it was.</source>
        <translation>Das Body-Tag der Seite hat keine Farbe für besuchte Links (VLINK=), daher lassen sich ihre Farben hier nicht ändern.
Die Seite bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The page&apos;s body tag does not end with a visited link colour of the form VLINK=#RRGGBB, so its colours can&apos;t be changed here.
The page was left as it was.</source>
        <translation>Das Body-Tag der Seite endet nicht mit einer Farbe für besuchte Links der Form VLINK=#RRGGBB, daher lassen sich ihre Farben hier nicht ändern.
Die Seite bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>qv::PageHeadForm</name>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Klangdateien</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language of the page</source>
        <translation>Sprache der Seite</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Text in %1</source>
        <translation>Text in %1</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Colour of Hyperlinks</source>
        <translation>Farbe der Links</translation>
    </message>
    <message>
        <source>Colour of Hyperlnks that have already been visited.</source>
        <translation>Farbe der besuchten Links.</translation>
    </message>
    <message>
        <source>Note about the text colour</source>
        <translation>Hinweis zur Textfarbe</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Farbmuster</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Normal Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Hyper Link Colour</source>
        <translation>Farbe der Links</translation>
    </message>
    <message>
        <source>Visited Link Colour</source>
        <translation>Farbe der besuchten Links</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Background picture file</source>
        <translation>Datei des Hintergrundbilds</translation>
    </message>
    <message>
        <source>Browse &gt;&gt;</source>
        <translation>Durchsuchen &gt;&gt;</translation>
    </message>
    <message>
        <source>Browse for a background picture</source>
        <translation>Nach einem Hintergrundbild suchen</translation>
    </message>
    <message>
        <source>Background Sound</source>
        <translation>Hintergrundklang</translation>
    </message>
    <message>
        <source>Background sound file</source>
        <translation>Datei des Hintergrundklangs</translation>
    </message>
    <message>
        <source>Browse for a background sound</source>
        <translation>Nach einem Hintergrundklang suchen</translation>
    </message>
    <message>
        <source>Select a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Browse for a file in another folder</source>
        <translation>In einem anderen Ordner nach einer Datei suchen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Play...</source>
        <translation>Abspielen …</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Note: The text colour can be changed for different parts of the page.
This is set later on.</source>
        <translation>Hinweis: Die Textfarbe kann für einzelne Teile der Seite geändert werden.
Das wird später festgelegt.</translation>
    </message>
    <message>
        <source>Select a Picture File</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <source>Select a Sound File</source>
        <translation>Klangdatei auswählen</translation>
    </message>
    <message>
        <source>Choose a Background Picture</source>
        <translation>Hintergrundbild auswählen</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Klang auswählen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>qv::PagePreview</name>
    <message>
        <source>The web browser stopped at once without showing the page: </source>
        <translation>Der Webbrowser wurde sofort beendet, ohne die Seite anzuzeigen: </translation>
    </message>
    <message>
        <source>The desktop has no web browser to show the page in.
Choose one with &quot;Web Browser...&quot;.</source>
        <translation>Auf dem Desktop ist kein Webbrowser eingerichtet, der die Seite anzeigen könnte.
Wählen Sie einen über „Webbrowser …“ aus.</translation>
    </message>
    <message>
        <source>The page could not be written for the preview in %1</source>
        <translation>Die Seite konnte für die Vorschau nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The web browser could not be started: %1</source>
        <translation>Der Webbrowser konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>qv::PageRecovery</name>
    <message>
        <source>Quorvin can&apos;t keep a copy of this page for recovery after a crash:
</source>
        <translation>Quorvin kann für diese Seite keine Kopie zur Wiederherstellung nach einem Absturz anlegen:
</translation>
    </message>
    <message>
        <source>
Save the page to keep your work safe.</source>
        <translation>
Speichern Sie die Seite, um Ihre Arbeit zu sichern.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy &apos;at&apos; HH:mm:ss</source>
        <translation>dddd, d. MMMM yyyy &apos;um&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>C</source>
        <comment>locale of dates</comment>
        <extracomment>The locale whose names of days and months the date is written with: this translation&apos;s language code.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>A page was not saved when Quorvin last ended:

%1
as it was on %2

Do you wish to restore it?
No discards it; Cancel keeps it for the next start.</source>
        <translation>Beim letzten Beenden von Quorvin war eine Seite nicht gespeichert:

%1
in ihrem Stand vom %2

Möchten Sie sie wiederherstellen?
„Nein“ verwirft sie, „Abbrechen“ hebt sie für den nächsten Start auf.</translation>
    </message>
    <message>
        <source>The page could not be restored:
%1</source>
        <translation>Die Seite konnte nicht wiederhergestellt werden:
%1</translation>
    </message>
</context>
<context>
    <name>qv::PageSession</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source> was a link to another file. It is one of this page&apos;s own files, so the link was replaced by a file of its own; the file it led to was not changed.</source>
        <translation> war ein Link auf eine andere Datei. Sie gehört zu den Dateien dieser Seite, daher wurde der Link durch eine eigene Datei ersetzt; die Datei, auf die er zeigte, wurde nicht geändert.</translation>
    </message>
    <message>
        <source>HTML Files, (*.HTML)|*.HTML|</source>
        <translation>HTML-Dateien (*.HTML)|*.HTML|</translation>
    </message>
    <message>
        <source> was opened cut to its first lines, so Save does not write over it: the rest of it would be lost.
Save the page under another name?</source>
        <translation> wurde nur mit den ersten Zeilen geöffnet, daher überschreibt „Speichern“ die Datei nicht: Der Rest ginge verloren.
Die Seite unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source> was opened cut to its first lines: saving over it would lose the rest of it. Please choose another name.</source>
        <translation> wurde nur mit den ersten Zeilen geöffnet: Beim Überschreiben ginge der Rest verloren. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>HTML Files, (*.html)|*.html|</source>
        <translation>HTML-Dateien (*.html)|*.html|</translation>
    </message>
    <message>
        <source>Open HTML File</source>
        <translation>HTML-Datei öffnen</translation>
    </message>
    <message>
        <source> is longer than Quorvin can show and keep up with, so only its first %1 lines are shown. Save will not write over it, so nothing of it is lost: use Save As to keep your changes in a new file.</source>
        <translation> ist länger, als Quorvin anzeigen und verarbeiten kann, daher werden nur die ersten %1 Zeilen angezeigt. „Speichern“ überschreibt die Datei nicht, es geht also nichts verloren: Speichern Sie Ihre Änderungen mit „Speichern unter“ in einer neuen Datei.</translation>
    </message>
    <message>
        <source>Error:
Can&apos;t Open </source>
        <translation>Fehler:
Kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>The files kept beside this page belong to another version of it (a save that was broken off, or the page changed by another program), so they are not used: its elements are not in the list, and you can add new ones.</source>
        <translation>Die Begleitdateien dieser Seite gehören zu einer anderen Fassung von ihr (ein abgebrochenes Speichern oder eine Änderung durch ein anderes Programm) und werden daher nicht verwendet: Ihre Elemente stehen nicht in der Liste, und Sie können neue hinzufügen.</translation>
    </message>
    <message>
        <source>This page was not made with Quorvin: its elements are not in the list, and you can add new ones.</source>
        <translation>Diese Seite wurde nicht mit Quorvin erstellt: Ihre Elemente stehen nicht in der Liste, und Sie können neue hinzufügen.</translation>
    </message>
    <message>
        <source>Please Select a Procedure from the list above</source>
        <translation>Bitte wählen Sie oben ein Element aus der Liste aus</translation>
    </message>
    <message>
        <source>About to delete the selected element, Delete?</source>
        <translation>Das ausgewählte Element wird gelöscht. Löschen?</translation>
    </message>
    <message>
        <source>The selected element could not be found in the HTML, so nothing was deleted.

It may have been changed by hand in the HTML view.</source>
        <translation>Das ausgewählte Element wurde im HTML nicht gefunden, daher wurde nichts gelöscht.

Vielleicht wurde es in der HTML-Ansicht von Hand geändert.</translation>
    </message>
    <message>
        <source>Error can&apos;t save: %1</source>
        <translation>Fehler beim Speichern: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists, and so does its companion %2.
Do you want to replace them all?</source>
        <translation>%1 ist bereits vorhanden, ebenso die Begleitdatei %2.
Möchten Sie alle ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists, and so do its companions %2.
Do you want to replace them all?</source>
        <translation>%1 ist bereits vorhanden, ebenso die Begleitdateien %2.
Möchten Sie alle ersetzen?</translation>
    </message>
    <message>
        <source>The companions %1 of %2 already exist.
Do you want to replace them?</source>
        <translation>Die Begleitdateien %1 von %2 sind bereits vorhanden.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Do you wish to save %1</source>
        <translation>Möchten Sie %1 speichern</translation>
    </message>
    <message>
        <source>%1 is no longer in %2.
It has been taken off the recent pages.</source>
        <translation>%1 ist nicht mehr in %2.
Sie wurde aus den zuletzt verwendeten Seiten entfernt.</translation>
    </message>
    <message>
        <source>Can&apos;t Open %1
It is not a text file, so it is not a page. Nothing was changed.</source>
        <translation>%1 kann nicht geöffnet werden.
Es ist keine Textdatei und damit keine Seite. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>qv::PageViewLoader</name>
    <message>
        <source>The page view is not installed.</source>
        <translation>Die Seitenansicht ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>qv::PageViews</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Rough guide</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
</context>
<context>
    <name>qv::PictureDialog</name>
    <message>
        <source>Height: (Pixels)</source>
        <translation>Höhe: (Pixel)</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Border Width:</source>
        <translation>Rahmenbreite:</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Alternate Caption:</source>
        <translation>Alternativtext:</translation>
    </message>
    <message>
        <source>Alternate Caption</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>Defining Keyword: (10 characters max.)</source>
        <translation>Schlüsselwort: (höchstens 10 Zeichen)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>In the page&apos;s folder:</source>
        <translation>Im Ordner der Seite:</translation>
    </message>
    <message>
        <source>Pictures in the page&apos;s folder</source>
        <translation>Bilder im Ordner der Seite</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>Browse for a picture in another folder</source>
        <translation>In einem anderen Ordner nach einem Bild suchen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Edit Picture</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>The picture to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>Das zu ändernde Bild wurde in der Seite nicht gefunden.
Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>qv::PictureElement</name>
    <message>
        <source>Please Select a Picture</source>
        <translation>Bitte wählen Sie ein Bild aus</translation>
    </message>
    <message>
        <source>Please Enter a Height</source>
        <translation>Bitte geben Sie eine Höhe ein</translation>
    </message>
    <message>
        <source>Please Enter a Width</source>
        <translation>Bitte geben Sie eine Breite ein</translation>
    </message>
    <message>
        <source>Please Set a Border Width</source>
        <translation>Bitte legen Sie eine Rahmenbreite fest</translation>
    </message>
    <message>
        <source>Please Set a Defining Keyword</source>
        <translation>Bitte legen Sie ein Schlüsselwort fest</translation>
    </message>
    <message>
        <source>Quorvin could not find this picture again with this caption. Please make it shorter, without the words &quot;alt&quot;, &quot;height&quot; and &quot;border&quot; and without &quot;&gt;&quot;.</source>
        <translation>Mit diesem Alternativtext könnte Quorvin das Bild nicht wiederfinden. Bitte kürzen Sie ihn und lassen Sie die Wörter „alt“, „height“ und „border“ sowie „&gt;“ weg.</translation>
    </message>
    <message>
        <source>Quorvin could not find this picture again with this keyword. Please choose one without the words &quot;alt&quot;, &quot;height&quot; and &quot;border&quot;.</source>
        <translation>Mit diesem Schlüsselwort könnte Quorvin das Bild nicht wiederfinden. Bitte wählen Sie eines ohne die Wörter „alt“, „height“ und „border“.</translation>
    </message>
    <message>
        <source>Quorvin could not find this picture again with this file name. Please give the picture&apos;s file a shorter name, without the words &quot;alt&quot;, &quot;height&quot; and &quot;border&quot;.</source>
        <translation>Mit diesem Dateinamen könnte Quorvin das Bild nicht wiederfinden. Bitte geben Sie der Bilddatei einen kürzeren Namen ohne die Wörter „alt“, „height“ und „border“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvin can show.</source>
        <translation>„%1“ ist kein Bild, das Quorvin anzeigen kann.</translation>
    </message>
</context>
<context>
    <name>qv::ProductLabel</name>
    <message>
        <source>Quorvin v2.0 </source>
        <translation>Quorvin v2.0 </translation>
    </message>
</context>
<context>
    <name>qv::PublishSettings</name>
    <message>
        <source>FTP over TLS</source>
        <translation>FTP über TLS</translation>
    </message>
    <message>
        <source>The server&apos;s name is missing.</source>
        <translation>Der Name des Servers fehlt.</translation>
    </message>
    <message>
        <source>The server&apos;s name holds a character no server name has.</source>
        <translation>Der Name des Servers enthält ein Zeichen, das in keinem Servernamen vorkommt.</translation>
    </message>
    <message>
        <source>The user name is missing.</source>
        <translation>Der Benutzername fehlt.</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Der Port ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>The key file is missing.</source>
        <translation>Die Schlüsseldatei fehlt.</translation>
    </message>
    <message>
        <source>A line break can&apos;t stand in a user name or folder.</source>
        <translation>Ein Benutzername oder Ordner darf keinen Zeilenumbruch enthalten.</translation>
    </message>
</context>
<context>
    <name>qv::PublishSettingsDialog</name>
    <message>
        <source>Publish Settings</source>
        <translation>Veröffentlichungseinstellungen</translation>
    </message>
    <message>
        <source>Kind of server</source>
        <translation>Art des Servers</translation>
    </message>
    <message>
        <source>Kind of se&amp;rver:</source>
        <translation>Art des Se&amp;rvers:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Log in with</source>
        <translation>Anmelden mit</translation>
    </message>
    <message>
        <source>A password</source>
        <translation>Einem Passwort</translation>
    </message>
    <message>
        <source>My SSH key, from the SSH agent</source>
        <translation>Meinem SSH-Schlüssel aus dem SSH-Agenten</translation>
    </message>
    <message>
        <source>A key file</source>
        <translation>Einer Schlüsseldatei</translation>
    </message>
    <message>
        <source>&amp;Log in with:</source>
        <translation>Anmelden &amp;mit:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Schlüsseldatei</translation>
    </message>
    <message>
        <source>&amp;Key file:</source>
        <translation>Sch&amp;lüsseldatei:</translation>
    </message>
    <message>
        <source>Remote folder</source>
        <translation>Ordner auf dem Server</translation>
    </message>
    <message>
        <source>Remote &amp;folder:</source>
        <translation>Or&amp;dner auf dem Server:</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Web &amp;address:</source>
        <translation>&amp;Webadresse:</translation>
    </message>
    <message>
        <source>Test &amp;Connection</source>
        <translation>&amp;Verbindung testen</translation>
    </message>
    <message>
        <source>It works. %1</source>
        <translation>Es funktioniert. %1</translation>
    </message>
    <message>
        <source>It failed. %1</source>
        <translation>Es ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <source>(kept in the keyring)</source>
        <translation>(im Schlüsselbund aufbewahrt)</translation>
    </message>
    <message>
        <source>(kept until Quorvin ends)</source>
        <translation>(aufbewahrt, bis Quorvin beendet wird)</translation>
    </message>
    <message>
        <source>Passphrase of the key</source>
        <translation>Passphrase des Schlüssels</translation>
    </message>
    <message>
        <source>SFTP: the password and the files travel encrypted, and the server proves who it is.</source>
        <translation>SFTP: Passwort und Dateien werden verschlüsselt übertragen, und der Server weist nach, wer er ist.</translation>
    </message>
    <message>
        <source>FTP over TLS: the password and the files travel encrypted; the server&apos;s certificate is checked.</source>
        <translation>FTP über TLS: Passwort und Dateien werden verschlüsselt übertragen; das Zertifikat des Servers wird geprüft.</translation>
    </message>
    <message>
        <source>Warning: plain FTP sends your password readable to anyone on the way. Use it only if your web host offers nothing else.</source>
        <translation>Achtung: Einfaches FTP sendet Ihr Passwort für jeden unterwegs lesbar. Verwenden Sie es nur, wenn Ihr Webhoster nichts anderes anbietet.</translation>
    </message>
    <message>
        <source>It can&apos;t be tried yet: %1</source>
        <translation>Das lässt sich noch nicht testen: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung mit %1 wird hergestellt …</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen …</translation>
    </message>
    <message>
        <source>Browse for the key file</source>
        <translation>Nach der Schlüsseldatei suchen</translation>
    </message>
    <message>
        <source>Choose Your SSH Key</source>
        <translation>Ihren SSH-Schlüssel auswählen</translation>
    </message>
    <message>
        <source>All Files (*)|*</source>
        <translation>Alle Dateien (*)|*</translation>
    </message>
</context>
<context>
    <name>qv::PublishWindow</name>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Send &amp;everything, changed or not</source>
        <translation>Alles &amp;senden, ob geändert oder nicht</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Gesendete Bytes</translation>
    </message>
    <message>
        <source>&amp;Removed from the site, still on the server:</source>
        <translation>Aus der Website ent&amp;fernt, noch auf dem Server:</translation>
    </message>
    <message>
        <source>Removed from the site, still on the server</source>
        <translation>Aus der Website entfernt, noch auf dem Server</translation>
    </message>
    <message>
        <source>&amp;Delete on Server</source>
        <translation>Auf dem Server &amp;löschen</translation>
    </message>
    <message>
        <source>Deletes the ticked files on the server</source>
        <translation>Löscht die angekreuzten Dateien auf dem Server</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open Published Site</source>
        <translation>Veröffentlichte &amp;Website öffnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>Schlie&amp;ßen</translation>
    </message>
    <message>
        <source>%1 file(s) deleted on the server.</source>
        <translation>%1 Datei(en) auf dem Server gelöscht.</translation>
    </message>
    <message>
        <source>Deleting failed: %1</source>
        <translation>Das Löschen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Checking the site and what changed...</source>
        <translation>Die Website und die Änderungen werden geprüft …</translation>
    </message>
    <message>
        <source>Publishing is not set up for this site yet (%1) Choose Publish Settings... in the Site window first. </source>
        <translation>Das Veröffentlichen ist für diese Website noch nicht eingerichtet (%1) Wählen Sie zuerst „Veröffentlichungseinstellungen …“ im Fenster „Website“. </translation>
    </message>
    <message>
        <source>To %1. </source>
        <translation>Nach %1. </translation>
    </message>
    <message>
        <source>%1 file(s) to send (%2), %3 unchanged since the last publishing.</source>
        <translation>%1 Datei(en) zu senden (%2), %3 seit dem letzten Veröffentlichen unverändert.</translation>
    </message>
    <message>
        <source> The site check found %1 thing(s) to look at (the Site window lists them); you may publish all the same.</source>
        <translation> Die Prüfung der Website hat %1 Befund(e) ergeben (das Fenster „Website“ listet sie auf); Sie können trotzdem veröffentlichen.</translation>
    </message>
    <message>
        <source> The site check found nothing wrong.</source>
        <translation> Die Prüfung der Website hat nichts Fehlerhaftes gefunden.</translation>
    </message>
    <message>
        <source> %1 file(s) the pages use lie outside the site&apos;s folder and are not sent.</source>
        <translation> %1 Datei(en), die die Seiten verwenden, liegen außerhalb des Ordners der Website und werden nicht gesendet.</translation>
    </message>
    <message>
        <source>Nothing changed: nothing to send.</source>
        <translation>Nichts geändert: nichts zu senden.</translation>
    </message>
    <message>
        <source>Ready to send %1 file(s).</source>
        <translation>Bereit, %1 Datei(en) zu senden.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung mit %1 wird hergestellt …</translation>
    </message>
    <message>
        <source>Cancelling: the temporary files are being removed...</source>
        <translation>Abbrechen: Die temporären Dateien werden entfernt …</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Senden: %1</translation>
    </message>
    <message>
        <source>Putting in place: %1</source>
        <translation>An seinen Platz bringen: %1</translation>
    </message>
    <message>
        <source>Removing the temporary files...</source>
        <translation>Die temporären Dateien werden entfernt …</translation>
    </message>
    <message>
        <source>%1 of %2 file(s), %3 of %4, %5/s</source>
        <translation>%1 von %2 Datei(en), %3 von %4, %5/s</translation>
    </message>
    <message>
        <source>Published: %1 file(s) sent.</source>
        <translation>Veröffentlicht: %1 Datei(en) gesendet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Publishing failed.</source>
        <translation>Das Veröffentlichen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Delete %1 file(s) on the server? They are no longer part of the site, and can&apos;t be brought back from there.</source>
        <translation>%1 Datei(en) auf dem Server löschen? Sie gehören nicht mehr zur Website und lassen sich von dort nicht zurückholen.</translation>
    </message>
    <message>
        <source>Publishing is under way: cancel it first, or wait until it ends.</source>
        <translation>Das Veröffentlichen läuft: Brechen Sie es zuerst ab oder warten Sie, bis es endet.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>qv::Publisher</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>What was published could not be noted (%1).</source>
        <translation>Was veröffentlicht wurde, ließ sich nicht festhalten (%1).</translation>
    </message>
    <message>
        <source>The name %1 holds a line break or another control character, which can&apos;t be sent. Rename the file. Nothing was sent.</source>
        <translation>Der Name %1 enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das sich nicht senden lässt. Benennen Sie die Datei um. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source> No file was sent.</source>
        <translation> Es wurde keine Datei gesendet.</translation>
    </message>
    <message>
        <source>Publishing was cancelled.</source>
        <translation>Das Veröffentlichen wurde abgebrochen.</translation>
    </message>
    <message>
        <source> The site on the server is as it was: no file was replaced.</source>
        <translation> Die Website auf dem Server ist wie zuvor: Keine Datei wurde ersetzt.</translation>
    </message>
    <message>
        <source> Temporary files stay on the server until the next publishing removes them.</source>
        <translation> Temporäre Dateien bleiben auf dem Server, bis das nächste Veröffentlichen sie entfernt.</translation>
    </message>
    <message>
        <source> No file was replaced.</source>
        <translation> Keine Datei wurde ersetzt.</translation>
    </message>
    <message>
        <source> These files went up: %1.</source>
        <translation> Diese Dateien wurden hochgeladen: %1.</translation>
    </message>
    <message>
        <source>Connected to %1 and logged in as %2, but the folder &quot;%3&quot; is not there yet: publishing will make it.</source>
        <translation>Mit %1 verbunden und als %2 angemeldet, aber den Ordner „%3“ gibt es noch nicht: Das Veröffentlichen legt ihn an.</translation>
    </message>
    <message>
        <source>Connected to %1, logged in as %2 and read the folder &quot;%3&quot;: publishing can begin.</source>
        <translation>Mit %1 verbunden, als %2 angemeldet und den Ordner „%3“ gelesen: Das Veröffentlichen kann beginnen.</translation>
    </message>
    <message>
        <source>%1 reached the server incomplete (%2 of %3 bytes).</source>
        <translation>%1 kam unvollständig auf dem Server an (%2 von %3 Bytes).</translation>
    </message>
    <message>
        <source>%1 could not be put in place: %2</source>
        <translation>%1 konnte nicht an seinen Platz gestellt werden: %2</translation>
    </message>
    <message>
        <source>(home)</source>
        <translation>(Home-Ordner)</translation>
    </message>
    <message>
        <source>
The server&apos;s key: %1</source>
        <translation>
Der Schlüssel des Servers: %1</translation>
    </message>
</context>
<context>
    <name>qv::PushButtonFieldDialog</name>
    <message>
        <source>Push Button Properties</source>
        <translation>Eigenschaften der Schaltfläche</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Submit and Reset</source>
        <translation>Absenden und Zurücksetzen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>qv::RadioButtonFieldDialog</name>
    <message>
        <source>Radio Button Properties</source>
        <translation>Eigenschaften des Optionsfelds</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
</context>
<context>
    <name>qv::RealServices</name>
    <message>
        <source>It ended with exit code %1.</source>
        <translation>Es endete mit dem Rückgabewert %1.</translation>
    </message>
    <message>
        <source>It was ended by signal %1.</source>
        <translation>Es wurde durch das Signal %1 beendet.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>qv::RenamePageDialog</name>
    <message>
        <source>Rename a Page</source>
        <translation>Seite umbenennen</translation>
    </message>
    <message>
        <source>&amp;New name of the page:</source>
        <translation>&amp;Neuer Name der Seite:</translation>
    </message>
    <message>
        <source>New name of the page</source>
        <translation>Neuer Name der Seite</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>There is already a file named %1 in the page&apos;s folder. Please choose another name.</source>
        <translation>Im Ordner der Seite gibt es bereits eine Datei namens %1. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Please type a name for the page, without / or \ and not starting with a dot.</source>
        <translation>Bitte geben Sie einen Namen für die Seite ein, ohne / oder \ und nicht mit einem Punkt am Anfang.</translation>
    </message>
</context>
<context>
    <name>qv::RuleDialog</name>
    <message>
        <source>Defining Keyword:      (10 characters max.)</source>
        <translation>Schlüsselwort:      (höchstens 10 Zeichen)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Insert a Horizontal Line</source>
        <translation>Horizontale Linie einfügen</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Normale Linie</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Flache Linie</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Edit Horizontal Line</source>
        <translation>Horizontale Linie bearbeiten</translation>
    </message>
    <message>
        <source>The horizontal line to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>Die zu ändernde horizontale Linie wurde in der Seite nicht gefunden.
Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>qv::RuleElement</name>
    <message>
        <source>Please set a defining keyword</source>
        <translation>Bitte legen Sie ein Schlüsselwort fest</translation>
    </message>
    <message>
        <source>Please Enter a Height</source>
        <translation>Bitte geben Sie eine Höhe ein</translation>
    </message>
    <message>
        <source>Please Enter a Width</source>
        <translation>Bitte geben Sie eine Breite ein</translation>
    </message>
</context>
<context>
    <name>qv::ScrollingTextFieldDialog</name>
    <message>
        <source>Scrolling Text Box Properties</source>
        <translation>Eigenschaften des mehrzeiligen Textfelds</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Initial Value:</source>
        <translation>Anfangswert:</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Anfangswert</translation>
    </message>
    <message>
        <source>Width in Characters:</source>
        <translation>Breite in Zeichen:</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>Anzahl der Zeilen:</translation>
    </message>
</context>
<context>
    <name>qv::SecretDialog</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
        <source>%1 was refused. Type it again:</source>
        <translation>%1 wurde abgelehnt. Bitte erneut eingeben:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>qv::SecretStore</name>
    <message>
        <source>The keyring did not answer.</source>
        <translation>Der Schlüsselbund hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>qv::ServerConnection</name>
    <message>
        <source>The server did not answer.</source>
        <translation>Der Server hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The server does not speak TLS.</source>
        <translation>Der Server beherrscht kein TLS.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be read.</source>
        <translation>Das Zertifikat des Servers ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is vouched for by no authority, and it was not trusted. Nothing was sent.</source>
        <translation>Für das Zertifikat des Servers bürgt keine Zertifizierungsstelle, und ihm wurde nicht vertraut. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>No server is named %1.</source>
        <translation>Es gibt keinen Server mit dem Namen %1.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection at port %2 (%3).</source>
        <translation>Der Server %1 hat die Verbindung an Port %2 abgelehnt (%3).</translation>
    </message>
    <message>
        <source>The server did not let %1 in: the user name or password is wrong.</source>
        <translation>Der Server hat %1 nicht angemeldet: Der Benutzername oder das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Warning: the key of %1 is not the one it had before (now %2). Someone may be standing between you and your server, or its key was changed. Nothing was sent. Ask your web host whether the key changed before you publish again.</source>
        <translation>Achtung: Der Schlüssel von %1 ist nicht mehr der frühere (jetzt %2). Jemand könnte sich zwischen Sie und Ihren Server gestellt haben, oder sein Schlüssel wurde geändert. Es wurde nichts gesendet. Fragen Sie Ihren Webhoster, ob sich der Schlüssel geändert hat, bevor Sie erneut veröffentlichen.</translation>
    </message>
    <message>
        <source>The key of %1 was not trusted. Nothing was sent.</source>
        <translation>Dem Schlüssel von %1 wurde nicht vertraut. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted (%1). Nothing was sent.</source>
        <translation>Dem Zertifikat des Servers konnte nicht vertraut werden (%1). Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Warning: the certificate of %1 is not the one you trusted before. Nothing was sent.</source>
        <translation>Achtung: Das Zertifikat von %1 ist nicht das, dem Sie zuvor vertraut haben. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The server %1 does not speak TLS; choose plain FTP only if you accept that your password travels readable.</source>
        <translation>Der Server %1 beherrscht kein TLS; wählen Sie einfaches FTP nur, wenn Sie hinnehmen, dass Ihr Passwort lesbar übertragen wird.</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full (%1).</source>
        <translation>Der Datenträger des Servers ist voll (%1).</translation>
    </message>
    <message>
        <source>The server denied access (%1).</source>
        <translation>Der Server hat den Zugriff verweigert (%1).</translation>
    </message>
    <message>
        <source>The server refused to write there (%1).</source>
        <translation>Der Server hat das Schreiben dort abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The server refused (%1).</source>
        <translation>Der Server hat abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The connection to %1 broke off (%2).</source>
        <translation>Die Verbindung mit %1 ist abgebrochen (%2).</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed (%2).</source>
        <translation>Die sichere Verbindung mit %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>Talking with %1 failed (%2).</source>
        <translation>Die Verständigung mit %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>The password of %1 on %2</source>
        <translation>Das Passwort von %1 auf %2</translation>
    </message>
    <message>
        <source>No password was given. Nothing was sent.</source>
        <translation>Es wurde kein Passwort angegeben. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The passphrase of the key %1</source>
        <translation>Die Passphrase des Schlüssels %1</translation>
    </message>
    <message>
        <source>The server did not let %1 in with any key your SSH agent holds.</source>
        <translation>Der Server hat %1 mit keinem Schlüssel aus Ihrem SSH-Agenten angemeldet.</translation>
    </message>
    <message>
        <source>The server did not let %1 in with the key %2, or its passphrase is wrong.</source>
        <translation>Der Server hat %1 mit dem Schlüssel %2 nicht angemeldet, oder dessen Passphrase ist falsch.</translation>
    </message>
    <message>
        <source>The key file %1 can&apos;t be read.</source>
        <translation>Die Schlüsseldatei %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>No SSH agent is running in your session to hold your key. Start one, or choose a key file or a password.</source>
        <translation>In Ihrer Sitzung läuft kein SSH-Agent, der Ihren Schlüssel bereithält. Starten Sie einen, oder wählen Sie eine Schlüsseldatei oder ein Passwort.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <translation>%1 ließ sich nicht lesen (%2).</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full: %1 needs %2 bytes and %3 are free.</source>
        <translation>Der Datenträger des Servers ist voll: %1 braucht %2 Bytes, frei sind %3.</translation>
    </message>
</context>
<context>
    <name>qv::SiteCheck</name>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Background sound</source>
        <translation>Hintergrundklang</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>%1 is on the web: it is asked for only when you check web links.</source>
        <translation>%1 liegt im Web: Die Adresse wird nur abgefragt, wenn Sie die Weblinks prüfen.</translation>
    </message>
    <message>
        <source>%1 names a file outside the site&apos;s folder: on the web the page will not find it.</source>
        <translation>%1 nennt eine Datei außerhalb des Ordners der Website: Im Web findet die Seite sie nicht.</translation>
    </message>
    <message>
        <source>%1 names a file outside the site&apos;s folder, and that file is not there.</source>
        <translation>%1 nennt eine Datei außerhalb des Ordners der Website, und diese Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 leads to nothing: the file %2 is not there.</source>
        <translation>%1 führt ins Leere: Die Datei %2 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>, %1 pixels wide</source>
        <translation>, %1 Pixel breit</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the web (%2%3): a smaller copy loads faster.</source>
        <translation>Das Bild %1 ist zu groß für das Web (%2%3): Eine verkleinerte Kopie lädt schneller.</translation>
    </message>
    <message>
        <source>The page&apos;s head lacks the lines that fit it to a phone&apos;s screen.</source>
        <translation>Im Kopf der Seite fehlen die Zeilen, die sie an den Bildschirm eines Handys anpassen.</translation>
    </message>
    <message>
        <source>No other page of the site links to this page.</source>
        <translation>Keine andere Seite der Website verweist auf diese Seite.</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture: %2</source>
        <translation>%1 konnte nicht als Bild gelesen werden: %2</translation>
    </message>
    <message>
        <source>The smaller copy %1 could not be written: %2</source>
        <translation>Die verkleinerte Kopie %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>qv::SiteCommands</name>
    <message>
        <source>Please save this page first: the folder it is saved in is the site.</source>
        <translation>Bitte speichern Sie diese Seite zuerst: Der Ordner, in dem sie gespeichert ist, ist die Website.</translation>
    </message>
    <message>
        <source>The new page is saved as %1 in the site&apos;s folder.
Put a link to it, &quot;%2&quot;, on the page %3?</source>
        <translation>Die neue Seite ist als %1 im Ordner der Website gespeichert.
Einen Link darauf, „%2“, auf die Seite %3 setzen?</translation>
    </message>
    <message>
        <source>The link could not be put on %1: the page could not be read.</source>
        <translation>Der Link konnte nicht auf %1 gesetzt werden: Die Seite konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The link could not be put on %1.</source>
        <translation>Der Link konnte nicht auf %1 gesetzt werden.</translation>
    </message>
    <message>
        <source>%1 was not renamed, and no file was changed.
%2</source>
        <translation>%1 wurde nicht umbenannt, und keine Datei wurde geändert.
%2</translation>
    </message>
    <message>
        <source>%1 is now %2.
%3 page(s) changed, %4 link(s).</source>
        <translation>%1 heißt jetzt %2.
%3 Seite(n) geändert, %4 Link(s).</translation>
    </message>
    <message>
        <source>
The links of the page you are editing changed in the editor: Save keeps them, Undo takes them back.</source>
        <translation>
Die Links der Seite, die Sie gerade bearbeiten, wurden im Editor geändert: „Speichern“ behält sie, „Rückgängig“ nimmt sie zurück.</translation>
    </message>
    <message>
        <source>The site is being published: the page stays open until the publishing ends or you cancel it in the Publish window.</source>
        <translation>Die Website wird veröffentlicht: Die Seite bleibt geöffnet, bis das Veröffentlichen endet oder Sie es im Fenster „Veröffentlichen“ abbrechen.</translation>
    </message>
</context>
<context>
    <name>qv::SiteRename</name>
    <message>
        <source>&quot;%1&quot; is no name for a page.</source>
        <translation>„%1“ ist kein Name für eine Seite.</translation>
    </message>
    <message>
        <source>A page&apos;s name can&apos;t hold &quot;%1&quot;.</source>
        <translation>Der Name einer Seite darf „%1“ nicht enthalten.</translation>
    </message>
    <message>
        <source>A page&apos;s name ends with .html or .htm.</source>
        <translation>Der Name einer Seite endet auf .html oder .htm.</translation>
    </message>
    <message>
        <source>The page %1 could not be read%2</source>
        <translation>Die Seite %1 konnte nicht gelesen werden%2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The page %1 is not there.</source>
        <translation>Die Seite %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The page already has that name.</source>
        <translation>Die Seite hat diesen Namen bereits.</translation>
    </message>
    <message>
        <source>A page is renamed inside its site&apos;s folder.</source>
        <translation>Eine Seite wird innerhalb des Ordners ihrer Website umbenannt.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be written to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is there already.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The page %1 could not be read.</source>
        <translation>Die Seite %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>
These files could not be put back as they were: </source>
        <translation>
Diese Dateien konnten nicht wieder in ihren alten Stand gebracht werden: </translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>%1 konnte nicht umbenannt werden: %2</translation>
    </message>
</context>
<context>
    <name>qv::SiteWindow</name>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Outside the site</source>
        <translation>Außerhalb der Website</translation>
    </message>
    <message>
        <source>No page links here</source>
        <translation>Keine Seite verweist hierher</translation>
    </message>
    <message>
        <source>Not fitted to phones</source>
        <translation>Nicht für Handys eingerichtet</translation>
    </message>
    <message>
        <source>Picture too large</source>
        <translation>Bild zu groß</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>&amp;Pages of the site:</source>
        <translation>&amp;Seiten der Website:</translation>
    </message>
    <message>
        <source>Pages of the site</source>
        <translation>Seiten der Website</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;New Page in Site...</source>
        <translation>&amp;Neue Seite in der Website …</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>&amp;Check Site</source>
        <translation>Website &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Findings:</source>
        <translation>&amp;Befunde:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Make a S&amp;maller Copy</source>
        <translation>&amp;Verkleinerte Kopie erstellen</translation>
    </message>
    <message>
        <source>A copy of the picture small enough for the web, beside it</source>
        <translation>Eine für das Web ausreichend kleine Kopie des Bildes, neben dem Bild</translation>
    </message>
    <message>
        <source>&amp;Web addresses (asked only when you say so):</source>
        <translation>&amp;Webadressen (werden nur auf Ihren Wunsch abgefragt):</translation>
    </message>
    <message>
        <source>Web addresses</source>
        <translation>Webadressen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Check Web &amp;Links</source>
        <translation>Web&amp;links prüfen</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Web addresses asked</source>
        <translation>Abgefragte Webadressen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>Schlie&amp;ßen</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(kein Titel)</translation>
    </message>
    <message>
        <source>The page has no folder yet: save it, and its folder is the site.</source>
        <translation>Die Seite hat noch keinen Ordner: Speichern Sie sie, dann ist ihr Ordner die Website.</translation>
    </message>
    <message>
        <source>Checking the site...</source>
        <translation>Website wird geprüft …</translation>
    </message>
    <message>
        <source>%1 page(s) in %2</source>
        <translation>%1 Seite(n) in %2</translation>
    </message>
    <message>
        <source>(the whole page)</source>
        <translation>(die ganze Seite)</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Nicht abgefragt</translation>
    </message>
    <message>
        <source>The check found nothing wrong in %1 page(s).</source>
        <translation>Die Prüfung hat in %1 Seite(n) nichts gefunden.</translation>
    </message>
    <message>
        <source>The check found %1 thing(s) to look at.</source>
        <translation>Die Prüfung hat %1 Befund(e) ergeben.</translation>
    </message>
    <message>
        <source>Make a smaller copy of %1 beside it? The picture itself stays as it is; the page goes on using it until you choose the copy.</source>
        <translation>Eine verkleinerte Kopie von %1 daneben erstellen? Das Bild selbst bleibt, wie es ist; die Seite verwendet es weiter, bis Sie die Kopie auswählen.</translation>
    </message>
    <message>
        <source>No smaller copy of %1 could be made.</source>
        <translation>Von %1 konnte keine verkleinerte Kopie erstellt werden.</translation>
    </message>
    <message>
        <source>The smaller copy is %1.</source>
        <translation>Die verkleinerte Kopie ist %1.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Found: </source>
        <translation>Gefunden: </translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Nicht gefunden: </translation>
    </message>
    <message>
        <source>Not asked (cancelled)</source>
        <translation>Nicht abgefragt (abgebrochen)</translation>
    </message>
    <message>
        <source>Not asked (only web pages are asked for)</source>
        <translation>Nicht abgefragt (nur Webseiten werden abgefragt)</translation>
    </message>
    <message>
        <source>P&amp;ublish...</source>
        <translation>V&amp;eröffentlichen …</translation>
    </message>
    <message>
        <source>Publish Se&amp;ttings...</source>
        <translation>Veröffentlichungseins&amp;tellungen …</translation>
    </message>
    <message>
        <source>%1  (editing)</source>
        <translation>%1  (in Bearbeitung)</translation>
    </message>
</context>
<context>
    <name>qv::SplashWindow</name>
    <message>
        <source>About...</source>
        <translation>Über Quorvin …</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Fonts:</source>
        <translation>Schriftarten:</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>&amp;Recent pages:</source>
        <translation>&amp;Zuletzt verwendete Seiten:</translation>
    </message>
    <message>
        <source>Recent pages</source>
        <translation>Zuletzt verwendete Seiten</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the recent page</source>
        <translation>Die zuletzt verwendete Seite öffnen</translation>
    </message>
    <message>
        <source>The installed fonts could not be read: %1</source>
        <translation>Die installierten Schriftarten konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>qv::StartUpWizard</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>qv::TextBoxFieldDialog</name>
    <message>
        <source>Text Box Properties</source>
        <translation>Eigenschaften des Textfelds</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Initial Value:</source>
        <translation>Anfangswert:</translation>
    </message>
    <message>
        <source>Width in Characters:</source>
        <translation>Breite in Zeichen:</translation>
    </message>
    <message>
        <source>Password Field</source>
        <translation>Passwortfeld</translation>
    </message>
</context>
<context>
    <name>qv::TextDialog</name>
    <message>
        <source>Insert Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font advice</source>
        <translation>Hinweis zur Schriftart</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Co&amp;lour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>E&amp;rweitert</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>You should use fonts that are common to most people&apos;s computers E.g. Arial, Times New Roman, Courier.</source>
        <translation>Verwenden Sie Schriftarten, die auf den meisten Computern vorhanden sind, z. B. Arial, Times New Roman, Courier.</translation>
    </message>
    <message>
        <source>The text to be changed could not be found in the HTML any more, so the page has not been changed.
It may have been altered by hand in the HTML box.</source>
        <translation>Der zu ändernde Text wurde im HTML nicht mehr gefunden, daher wurde die Seite nicht geändert.
Vielleicht wurde er im HTML-Feld von Hand geändert.</translation>
    </message>
</context>
<context>
    <name>qv::TextFiles</name>
    <message>
        <source>It is not a file (a device or a pipe stands there), so it was not read</source>
        <translation>Es ist keine Datei (dort steht ein Gerät oder eine Pipe), daher wurde nichts gelesen</translation>
    </message>
</context>
<context>
    <name>qv::TitleBackgroundDialog</name>
    <message>
        <source>Edit Title/Background</source>
        <translation>Titel/Hintergrund bearbeiten</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Please select an image for the background</source>
        <translation>Bitte wählen Sie ein Bild für den Hintergrund aus</translation>
    </message>
    <message>
        <source>Please select a Sound File for the background</source>
        <translation>Bitte wählen Sie eine Klangdatei für den Hintergrund aus</translation>
    </message>
    <message>
        <source>Error: Can&apos;t open %1</source>
        <translation>Fehler: %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>qv::WebLinkCheck</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>No answer within %1</source>
        <translation>Keine Antwort innerhalb von %1</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
</context>
<context>
    <name>qv::WindowPrompts</name>
    <message>
        <source>This is the first time Quorvin talks with %1. Its key&apos;s fingerprint is:
%2
Your web host can tell you whether this is its key. Trust this server from now on?</source>
        <translation>Quorvin verbindet sich zum ersten Mal mit %1. Der Fingerabdruck seines Schlüssels ist:
%2
Ihr Webhoster kann Ihnen sagen, ob das sein Schlüssel ist. Diesem Server von nun an vertrauen?</translation>
    </message>
    <message>
        <source>No authority vouches for the certificate of %1 (it names &quot;%2&quot;). Its fingerprint is:
%3
Trust this certificate only if your web host tells you it is theirs. Trust it from now on?</source>
        <translation>Keine Zertifizierungsstelle bürgt für das Zertifikat von %1 (es nennt „%2“). Sein Fingerabdruck ist:
%3
Vertrauen Sie diesem Zertifikat nur, wenn Ihr Webhoster Ihnen sagt, dass es seines ist. Ihm von nun an vertrauen?</translation>
    </message>
</context>
</TS>
