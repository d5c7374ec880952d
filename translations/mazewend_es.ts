<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Error al leer la posición del joystick. ¿Probar a leer otro?</translation>
    </message>
</context>
</TS>
