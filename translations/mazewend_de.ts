<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>Größe %1 mal %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>%n Stück Käse übrig</numerusform>
            <numerusform>%n Stück Käse übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>Steuerung: Tastatur</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>Steuerung: Joystick und Tastatur</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>Steuerung: Maus und Tastatur</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>Blick nach links</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>Blick nach rechts</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>Blick nach oben</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>Blick nach unten</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Spalte %1, Zeile %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Spalte %1, Zeile %2.</translation>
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
        <translation>oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Kein Weg frei.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Frei: %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>Kein Käse mehr übrig.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 nach rechts</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 nach links</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 nach oben</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 nach unten</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, das nächste %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>neues Labyrinth, %1 mal %2, %n Stück Käse</numerusform>
            <numerusform>neues Labyrinth, %1 mal %2, %n Stück Käse</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>Happs</translation>
    </message>
</context>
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
    <message>
        <source>steering</source>
        <translation>Steuerung</translation>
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
