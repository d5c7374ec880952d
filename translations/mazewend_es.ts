<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>tamaño %1 por %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>queda %n trozo de queso</numerusform>
            <numerusform>quedan %n trozos de queso</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>control: teclado</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>control: joystick y teclado</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>control: ratón y teclado</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>laberinto</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>mirando a la izquierda</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>mirando a la derecha</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>mirando hacia arriba</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>mirando hacia abajo</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Columna %1, fila %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Columna %1, fila %2.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Ningún camino abierto.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Abierto: %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>No queda queso.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 a la derecha</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 a la izquierda</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 hacia arriba</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 hacia abajo</translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, el más cercano %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>laberinto nuevo, %1 por %2, %n trozo de queso</numerusform>
            <numerusform>laberinto nuevo, %1 por %2, %n trozos de queso</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>piedra</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>ñam</translation>
    </message>
</context>
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Software libre, (c) 2026 equipo de Mazewend</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>mazewend::GameStatusBar</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Joystick + teclado</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Ratón + teclado</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>varios trozos de queso</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>piedras falsas</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>dirigir con el teclado</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>dirigir con joystick y teclado</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>dirigir con ratón y teclado</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>mostrar la barra de estado</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>steering</source>
        <translation>Control</translation>
    </message>
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Error al leer la posición del joystick. ¿Probar a leer otro?</translation>
    </message>
</context>
</TS>
