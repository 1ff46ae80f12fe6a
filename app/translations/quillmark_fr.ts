<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Dossier des polices</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Veuillez vérifier que le nom du fichier est correct.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Erreur de lecture du flux&#xa0;: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>police %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>police %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>le répertoire</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>l&apos;entrée de répertoire de la %1</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>le nom de la %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>l&apos;objet de la %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>les lignes de la %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>le nombre de lignes de la %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>la ligne %1 de la %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>L&apos;archive contient plus d&apos;objets de police que de polices.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 se termine à l&apos;octet %2 sur %3, dans %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>l&apos;archive</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>La valeur %1 «&#xa0;%2&#xa0;» de la ligne %3 de la %4 n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>La %1 a trop de lignes.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>Le texte %1 de la ligne %2 de la %3 dépasse 65535 octets.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>L&apos;archive contient trop de polices.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>Le nom de la %1 dépasse 65535 octets.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>Les lignes de la %1 ne tiennent pas dans l&apos;archive.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>Le répertoire des polices ne tient pas dans l&apos;archive.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire dans le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Édite l&apos;archive des polices compilées de Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>L&apos;archive à ouvrir.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Précédent (Maj+F3, Maj+Entrée)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Suivant (F3, Entrée)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>Le texte à rechercher dans les cellules de toutes les polices</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>Fichier introuvable dans %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Police illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Caractères manquants pour %2&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Police illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Aperçu de la police</translation>
    </message>
</context>
<context>
    <name>qm::FontTableModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, ligne %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Numéro de ligne</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Corvane - Quillmark (compiled_fonts.bin)</source>
        <translation>Corvane - Quillmark (compiled_fonts.bin)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;» enregistré</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>Dossier des &amp;polices…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>A&amp;jouter une ligne</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Supprimer la lig&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>Rec&amp;hercher…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>À &amp;propos de Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Ouvrir l&apos;archive indiquée dans le champ du chemin</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Enregistrer l&apos;archive dans son propre fichier</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Enregistrer l&apos;archive dans le fichier de votre choix</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Choisir le dossier où chercher les fichiers de police des lignes</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Ajouter une ligne vide à la fin</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Supprimer la ligne courante</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Ouvrir l&apos;archive indiquée dans le champ du chemin (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Enregistrer l&apos;archive dans le fichier de votre choix (%1).
L&apos;enregistrer dans son propre fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Supprimer la ligne courante (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Ajouter une ligne vide à la fin (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>Archives &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un éditeur de l&apos;archive des polices compilées de Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence&#xa0;: MIT, voir LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Aucune archive n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>Aucune ligne n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Recherche du fichier de police…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>Fichier introuvable dans %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Police illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Chemin de l&apos;archive</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>Le chemin de l&apos;archive que lit Ouvrir</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>Les polices de l&apos;archive&#xa0;; le tableau affiche les lignes de celle qui est choisie</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Les cellules qu&apos;un enregistrement modifierait et les lignes dont le fichier de police manque ou ne contient pas tous les caractères le signalent dans leur description</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Lignes de la police «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Lignes de la police</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>Les caractères hors de %1 sont enregistrés comme&#xa0;?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Plus de 65535 octets&#xa0;: l&apos;enregistrement sera refusé</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>Pas un nombre entier sur 32 bits&#xa0;: enregistré comme 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Ni True ni False&#xa0;: enregistré comme False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Nombre de lignes invalide</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>Voulez-vous vraiment supprimer la ligne n°&#xa0;%1&#xa0;?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Trop de lignes</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Nombre de propriétés invalide</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Index de tableau hors limites</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>La ligne ne peut pas être réinsérée dans le tableau</translation>
    </message>
</context>
</TS>
