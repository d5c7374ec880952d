<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>tamanho %1 por %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>%n pedaço de queijo restante</numerusform>
            <numerusform>%n pedaços de queijo restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>controle: teclado</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>controle: joystick e teclado</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>controle: mouse e teclado</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>labirinto</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>virado para a esquerda</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>virado para a direita</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>virado para cima</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>virado para baixo</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Coluna %1, linha %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Coluna %1, linha %2.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>up</source>
        <translation>cima</translation>
    </message>
    <message>
        <source>down</source>
        <translation>baixo</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Nenhum caminho aberto.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Aberto: %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>Não sobrou queijo.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 à direita</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 à esquerda</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 para cima</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 para baixo</translation>
    </message>
    <message>
        <source>here</source>
        <translation>aqui</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, o mais próximo %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>novo labirinto, %1 por %2, %n pedaço de queijo</numerusform>
            <numerusform>novo labirinto, %1 por %2, %n pedaços de queijo</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>pedra</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>nham</translation>
    </message>
</context>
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
    <message>
        <source>steering</source>
        <translation>Controle</translation>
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
