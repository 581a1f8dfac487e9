<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Føj til brugerdefinerede farver</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Grun&amp;dlæggende farver</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Brugerdefinerede farver</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Vælg farve på s&amp;kærmen</translation>
    </message>
</context>
</TS>
