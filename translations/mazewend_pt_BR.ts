<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Software livre, (c) 2026 equipe do Mazewend</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Joystick + teclado</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Mouse + teclado</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>vários pedaços de queijo</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>pedras falsas</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>controlar com o teclado</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>controlar com joystick e teclado</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>controlar com mouse e teclado</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>mostrar a barra de status</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Erro ao ler a posição do joystick. Tentar ler outro?</translation>
    </message>
</context>
</TS>
