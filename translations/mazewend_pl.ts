<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Wolne oprogramowanie, (c) 2026 zespół Mazewend</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Joystick + klawiatura</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Mysz + klawiatura</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Rozmiar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>kilka kawałków sera</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>fałszywe kamienie</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>sterowanie klawiaturą</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>sterowanie joystickiem i klawiaturą</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>sterowanie myszą i klawiaturą</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>pokaż pasek stanu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Błąd odczytu pozycji joysticka. Spróbować odczytać inny?</translation>
    </message>
</context>
</TS>
