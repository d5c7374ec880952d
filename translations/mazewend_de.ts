<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Freie Software, (c) 2026 Mazewend-Team</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Joystick + Tastatur</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Maus + Tastatur</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>mehrere Käsestücke</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>falsche Steine</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>mit der Tastatur steuern</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>mit Joystick und Tastatur steuern</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>mit Maus und Tastatur steuern</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Die Position des Joysticks konnte nicht gelesen werden. Einen anderen Joystick versuchen?</translation>
    </message>
</context>
</TS>
