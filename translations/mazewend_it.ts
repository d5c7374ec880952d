<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Software libero, (c) 2026 il team di Mazewend</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Joystick + tastiera</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Mouse + tastiera</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>più pezzi di formaggio</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>pietre finte</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>guida con la tastiera</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>guida con joystick e tastiera</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>guida con mouse e tastiera</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>mostra la barra di stato</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Errore nella lettura della posizione del joystick. Provare a leggerne un altro?</translation>
    </message>
</context>
</TS>
