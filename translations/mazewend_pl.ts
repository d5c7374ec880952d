<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>rozmiar %1 na %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>został %n kawałek sera</numerusform>
            <numerusform>zostały %n kawałki sera</numerusform>
            <numerusform>zostało %n kawałków sera</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>sterowanie: klawiatura</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>sterowanie: joystick i klawiatura</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>sterowanie: mysz i klawiatura</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>labirynt</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>zwrócona w lewo</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>zwrócona w prawo</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>zwrócona w górę</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>zwrócona w dół</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Kolumna %1, wiersz %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Kolumna %1, wiersz %2.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Żadna droga nie jest otwarta.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Otwarte: %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>Nie ma już sera.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 w prawo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 w lewo</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 w górę</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 w dół</translation>
    </message>
    <message>
        <source>here</source>
        <translation>tutaj</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, najbliższy %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>nowy labirynt, %1 na %2, %n kawałek sera</numerusform>
            <numerusform>nowy labirynt, %1 na %2, %n kawałki sera</numerusform>
            <numerusform>nowy labirynt, %1 na %2, %n kawałków sera</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>kamień</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>kęs</translation>
    </message>
</context>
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
    <message>
        <source>steering</source>
        <translation>Sterowanie</translation>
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
