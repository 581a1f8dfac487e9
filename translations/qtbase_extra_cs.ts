<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Vy&amp;brat vše</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Krok &amp;nahoru</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Přidat k vlastním barvám</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>V&amp;lastní barvy</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Zel&amp;ená:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Vybrat barvu z obrazovky</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Hod&amp;nota:</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>O&amp;dstín:</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Vybrat barvu z obrazovky</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
</context>
</TS>
