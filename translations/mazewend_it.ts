<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>dimensione %1 per %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>%n pezzo di formaggio rimasto</numerusform>
            <numerusform>%n pezzi di formaggio rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>controllo: tastiera</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>controllo: joystick e tastiera</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>controllo: mouse e tastiera</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>labirinto</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>rivolto a sinistra</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>rivolto a destra</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>rivolto in alto</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>rivolto in basso</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Colonna %1, riga %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Colonna %1, riga %2.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Nessuna via aperta.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Aperto: %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>Niente più formaggio.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 a destra</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 a sinistra</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 verso l’alto</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 verso il basso</translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, il più vicino %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>nuovo labirinto, %1 per %2, %n pezzo di formaggio</numerusform>
            <numerusform>nuovo labirinto, %1 per %2, %n pezzi di formaggio</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>pietra</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>gnam</translation>
    </message>
</context>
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
    <message>
        <source>steering</source>
        <translation>Controllo</translation>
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
