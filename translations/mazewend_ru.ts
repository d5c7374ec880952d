<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Свободное ПО, (c) 2026 команда Mazewend</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>mazewend::GameStatusBar</name>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Джойстик + клавиатура</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Мышь + клавиатура</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>несколько кусочков сыра</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>фальшивые камни</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>управление клавиатурой</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>управление джойстиком и клавиатурой</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>управление мышью и клавиатурой</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>показывать строку состояния</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Ошибка чтения положения джойстика. Попробовать другой?</translation>
    </message>
</context>
</TS>
