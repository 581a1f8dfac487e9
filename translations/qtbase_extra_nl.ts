<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>Stap om&amp;hoog</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Aan aangepaste kleuren &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Kleur van &amp;scherm kiezen</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Verzadiging:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Bovenliggende map</translation>
    </message>
</context>
</TS>
