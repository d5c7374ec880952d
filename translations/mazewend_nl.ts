<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 bij %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>grootte %1 bij %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>nog %n stukje kaas</numerusform>
            <numerusform>nog %n stukjes kaas</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>besturing: toetsenbord</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>besturing: joystick en toetsenbord</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>besturing: muis en toetsenbord</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>doolhof</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>kijkt naar links</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>kijkt naar rechts</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>kijkt naar boven</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>kijkt naar beneden</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Kolom %1, rij %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Kolom %1, rij %2.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>up</source>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>down</source>
        <translation>omlaag</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Geen weg open.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Open: %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>Geen kaas meer.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 naar rechts</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 naar links</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 omhoog</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 omlaag</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, het dichtstbijzijnde %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>nieuw doolhof, %1 bij %2, %n stukje kaas</numerusform>
            <numerusform>nieuw doolhof, %1 bij %2, %n stukjes kaas</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>steen</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>hap</translation>
    </message>
</context>
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Vrije software, (c) 2026 het Mazewend-team</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>mazewend::GameStatusBar</name>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Joystick + toetsenbord</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Muis + toetsenbord</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Grootte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>meerdere stukjes kaas</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>nepstenen</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>besturen met toetsenbord</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>besturen met joystick en toetsenbord</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>besturen met muis en toetsenbord</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>statusbalk tonen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>steering</source>
        <translation>Besturing</translation>
    </message>
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Fout bij het lezen van de joystickpositie. Een andere joystick proberen?</translation>
    </message>
</context>
</TS>
