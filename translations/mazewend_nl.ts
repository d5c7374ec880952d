<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Fout bij het lezen van de joystickpositie. Een andere joystick proberen?</translation>
    </message>
</context>
</TS>
