<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>size %1 by %2</source>
        <translation>taille %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of cheese left</source>
        <translation>
            <numerusform>%n morceau de fromage restant</numerusform>
            <numerusform>%n morceaux de fromage restants</numerusform>
        </translation>
    </message>
    <message>
        <source>steering: keyboard</source>
        <translation>commande : clavier</translation>
    </message>
    <message>
        <source>steering: joystick and keyboard</source>
        <translation>commande : joystick et clavier</translation>
    </message>
    <message>
        <source>steering: mouse and keyboard</source>
        <translation>commande : souris et clavier</translation>
    </message>
    <message>
        <source>maze</source>
        <translation>labyrinthe</translation>
    </message>
    <message>
        <source>facing left</source>
        <translation>tournée vers la gauche</translation>
    </message>
    <message>
        <source>facing right</source>
        <translation>tournée vers la droite</translation>
    </message>
    <message>
        <source>facing up</source>
        <translation>tournée vers le haut</translation>
    </message>
    <message>
        <source>facing down</source>
        <translation>tournée vers le bas</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3.</source>
        <translation>Colonne %1, ligne %2, %3.</translation>
    </message>
    <message>
        <source>Column %1, row %2.</source>
        <translation>Colonne %1, ligne %2.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>No way open.</source>
        <translation>Aucun passage ouvert.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Ouvert : %1.</translation>
    </message>
    <message>
        <source>No cheese left.</source>
        <translation>Plus de fromage.</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 à droite</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 à gauche</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 vers le haut</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 vers le bas</translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>%1, nearest %2.</source>
        <translation>%1, le plus proche %2.</translation>
    </message>
    <message numerus="yes">
        <source>new maze, %1 by %2, %n piece(s) of cheese</source>
        <translation>
            <numerusform>nouveau labyrinthe, %1 sur %2, %n morceau de fromage</numerusform>
            <numerusform>nouveau labyrinthe, %1 sur %2, %n morceaux de fromage</numerusform>
        </translation>
    </message>
    <message>
        <source>stone</source>
        <translation>pierre</translation>
    </message>
    <message>
        <source>bite</source>
        <translation>miam</translation>
    </message>
</context>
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
    <message>
        <source>steering</source>
        <translation>Commande</translation>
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
