<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>размер %1 на %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>остался %n кусочек сыра</numerusform>
            <numerusform>осталось %n кусочка сыра</numerusform>
            <numerusform>осталось %n кусочков сыра</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>управление: клавиатура</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>управление: джойстик и клавиатура</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>управление: мышь и клавиатура</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>лабиринт</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>смотрит влево</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>смотрит вправо</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>смотрит вверх</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>смотрит вниз</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Столбец %1, строка %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Столбец %1, строка %2.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Нет открытых путей.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Открыто: %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>Сыра больше нет.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 вправо</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 влево</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 вверх</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 вниз</translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, ближайший %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>новый лабиринт, %1 на %2, %n кусочек сыра</numerusform>
            <numerusform>новый лабиринт, %1 на %2, %n кусочка сыра</numerusform>
            <numerusform>новый лабиринт, %1 на %2, %n кусочков сыра</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>камень</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>ням</translation>
    </message>
</context>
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
        <translation>&amp;Выход</translation>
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
    <message>
        <source>steering</source>
        <translation>Управление</translation>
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
