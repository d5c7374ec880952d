<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>mazewend::AboutDialog</name>
    <message>
        <source>Free software, (c) 2026 Mazewend team</source>
        <translation>Logiciel libre, (c) 2026 l’équipe Mazewend</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Joystick + keyboard</source>
        <translation>Joystick + clavier</translation>
    </message>
    <message>
        <source>Mouse + keyboard</source>
        <translation>Souris + clavier</translation>
    </message>
</context>
<context>
    <name>mazewend::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>mazewend::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>multiple pieces of cheese</source>
        <translation>plusieurs morceaux de fromage</translation>
    </message>
    <message>
        <source>fake stones</source>
        <translation>fausses pierres</translation>
    </message>
    <message>
        <source>navigate with keyboard</source>
        <translation>diriger au clavier</translation>
    </message>
    <message>
        <source>navigate with joystick and keyboard</source>
        <translation>diriger au joystick et au clavier</translation>
    </message>
    <message>
        <source>navigate with mouse and keyboard</source>
        <translation>diriger à la souris et au clavier</translation>
    </message>
    <message>
        <source>show status bar</source>
        <translation>afficher la barre d’état</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>mazewend::core</name>
    <message>
        <source>Error reading joystick position. Try reading another one?</source>
        <translation>Erreur de lecture de la position du joystick. Essayer d’en lire un autre&#xa0;?</translation>
    </message>
</context>
</TS>
