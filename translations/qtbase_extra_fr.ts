<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>Au&amp;gmenter</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>A&amp;jouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;ert :</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Sé&amp;lectionner une couleur à l&apos;écran</translation>
    </message>
</context>
</TS>
