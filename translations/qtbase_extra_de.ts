<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Wert &amp;erhöhen</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Wert &amp;verringern</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Zu benutzerdefinierten Farben hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Benutzer&amp;definierte Farben</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>He&amp;lligkeit:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
</context>
</TS>
