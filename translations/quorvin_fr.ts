<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>qv::AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qv::AddAddressDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please Enter an Address</source>
        <translation>Veuillez saisir une adresse</translation>
    </message>
</context>
<context>
    <name>qv::AddChoiceDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Menu Choice</source>
        <translation>Choix de la liste</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>qv::AddressBookDialog</name>
    <message>
        <source>Address Book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Add....</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Save....</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Number of Links:</source>
        <translation>Nombre de liens&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Links</source>
        <translation>Nombre de liens</translation>
    </message>
    <message>
        <source>Error can&apos;t open, read or find addnum.qvn</source>
        <translation>Erreur&#xa0;: impossible de trouver, d&apos;ouvrir ou de lire addnum.qvn</translation>
    </message>
    <message>
        <source>Error can&apos;t reset addnum.qvn</source>
        <translation>Erreur&#xa0;: impossible de réinitialiser addnum.qvn</translation>
    </message>
    <message>
        <source>Error can&apos;t reset address.qvn</source>
        <translation>Erreur&#xa0;: impossible de réinitialiser address.qvn</translation>
    </message>
    <message>
        <source>Error can&apos;t save addnum.qvn</source>
        <translation>Erreur&#xa0;: impossible d&apos;enregistrer addnum.qvn</translation>
    </message>
    <message>
        <source>Error can&apos;t save address.qvn</source>
        <translation>Erreur&#xa0;: impossible d&apos;enregistrer address.qvn</translation>
    </message>
    <message>
        <source>Warning: All addresses will be cleared. Proceed?</source>
        <translation>Attention&#xa0;: toutes les adresses seront effacées. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Error can&apos;t clear address.qvn</source>
        <translation>Erreur&#xa0;: impossible de vider address.qvn</translation>
    </message>
    <message>
        <source>Error can&apos;t clear addnum.qvn</source>
        <translation>Erreur&#xa0;: impossible de vider addnum.qvn</translation>
    </message>
    <message>
        <source>All addresses have been cleared.</source>
        <translation>Toutes les adresses ont été effacées.</translation>
    </message>
</context>
<context>
    <name>qv::AdvancedTextDialog</name>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Comment: (Not displayed on screen)</source>
        <translation>Commentaire&#xa0;: (non affiché à l&apos;écran)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Comment text</source>
        <translation>Texte du commentaire</translation>
    </message>
    <message>
        <source>Flashing Text</source>
        <translation>Texte clignotant</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>qv::BrowserDialog</name>
    <message>
        <source>Select Web Browser</source>
        <translation>Choisir le navigateur web</translation>
    </message>
    <message>
        <source>Double Click File to Select...</source>
        <translation>Double-cliquez sur un fichier pour le choisir…</translation>
    </message>
    <message>
        <source>Select path for Web Browser</source>
        <translation>Emplacement du navigateur web</translation>
    </message>
    <message>
        <source>Web browser folder</source>
        <translation>Dossier du navigateur web</translation>
    </message>
    <message>
        <source>Web browser program</source>
        <translation>Programme du navigateur web</translation>
    </message>
    <message>
        <source>Web browser drive</source>
        <translation>Lecteur du navigateur web</translation>
    </message>
    <message>
        <source>Select path of Web Page</source>
        <translation>Emplacement de la page web</translation>
    </message>
    <message>
        <source>Web page folder</source>
        <translation>Dossier de la page web</translation>
    </message>
    <message>
        <source>Web page file</source>
        <translation>Fichier de la page web</translation>
    </message>
    <message>
        <source>Web page drive</source>
        <translation>Lecteur de la page web</translation>
    </message>
    <message>
        <source>Web Browser:</source>
        <translation>Navigateur web&#xa0;:</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>Web Page:</source>
        <translation>Page web&#xa0;:</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Minimise Quorvin on Execute</source>
        <translation>Réduire Quorvin au lancement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit Viewer</source>
        <translation>&amp;Quitter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Set as &amp;Default</source>
        <translation>&amp;Définir par défaut</translation>
    </message>
    <message>
        <source>Please Select a Web Browser</source>
        <translation>Veuillez choisir un navigateur web</translation>
    </message>
    <message>
        <source>Please Select an HTML file</source>
        <translation>Veuillez choisir un fichier HTML</translation>
    </message>
    <message>
        <source>Unexpected Error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Error can&apos;t save: %1</source>
        <translation>Erreur, impossible d&apos;enregistrer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>qv::CheckBoxFieldDialog</name>
    <message>
        <source>Check Box Properties</source>
        <translation>Propriétés de la case à cocher</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Cochée</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Non cochée</translation>
    </message>
</context>
<context>
    <name>qv::ChoiceFieldDialog</name>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>qv::ColourTable</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
</context>
<context>
    <name>qv::Contrast</name>
    <message>
        <source>%1 is hard to read here: contrast %2:1, 4.5:1 is needed.</source>
        <translation>%1 est difficile à lire ici&#xa0;: contraste de %2:1, il faut 4,5:1.</translation>
    </message>
    <message>
        <source> Try %1.</source>
        <translation> Essayez %1.</translation>
    </message>
</context>
<context>
    <name>qv::Controls</name>
    <message>
        <source>A defining keyword is at most %1 characters long.</source>
        <translation>Un mot-clé compte au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>qv::DropDownFieldDialog</name>
    <message>
        <source>Drop Down Menu Properties</source>
        <translation>Propriétés de la liste déroulante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Default Selection:</source>
        <translation>Choix par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Default Selection</source>
        <translation>Choix par défaut</translation>
    </message>
</context>
<context>
    <name>qv::ElementEditor</name>
    <message>
        <source>A new mail form is under construction in the form builder.
Discard it to edit the selected form?</source>
        <translation>Un nouveau formulaire e-mail est en cours de création.
L&apos;abandonner pour modifier le formulaire sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>The selected mail form could not be found in the HTML, so it cannot be edited.

It may have been changed by hand in the HTML view.</source>
        <translation>Le formulaire e-mail sélectionné est introuvable dans le HTML&#xa0;; il ne peut donc pas être modifié.

Il a peut-être été changé à la main dans la vue HTML.</translation>
    </message>
    <message>
        <source>Please Select a Procedure from the list above</source>
        <translation>Veuillez choisir un élément dans la liste ci-dessus</translation>
    </message>
    <message>
        <source>The picture %1 could not be shown in the preview.
Its other values are filled in as the page has them.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être affichée dans l&apos;aperçu.
Ses autres valeurs sont reprises telles que la page les contient.</translation>
    </message>
</context>
<context>
    <name>qv::FieldDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Libellé&#xa0;:</translation>
    </message>
    <message>
        <source>Button is:</source>
        <translation>Position du champ&#xa0;:</translation>
    </message>
    <message>
        <source>Left of Caption</source>
        <translation>À gauche du libellé</translation>
    </message>
    <message>
        <source>Right of Caption</source>
        <translation>À droite du libellé</translation>
    </message>
</context>
<context>
    <name>qv::FormElement</name>
    <message>
        <source>Please Enter a Width</source>
        <translation>Veuillez saisir une largeur</translation>
    </message>
    <message>
        <source>Please Enter a Name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Please Enter a Height</source>
        <translation>Veuillez saisir une hauteur</translation>
    </message>
    <message>
        <source>Please Enter a Value</source>
        <translation>Veuillez saisir une valeur</translation>
    </message>
    <message>
        <source>Please Enter a Group Name</source>
        <translation>Veuillez saisir un nom de groupe</translation>
    </message>
    <message>
        <source>Please Set a Default Selection </source>
        <translation>Veuillez choisir une sélection par défaut </translation>
    </message>
    <message>
        <source>Please Enter a Choice</source>
        <translation>Veuillez saisir un choix</translation>
    </message>
    <message>
        <source>Please Enter an Email Address</source>
        <translation>Veuillez saisir une adresse e-mail</translation>
    </message>
    <message>
        <source>Please set a Defining Keyword</source>
        <translation>Veuillez définir un mot-clé</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message>
        <source>Quorvin Help</source>
        <translation>Aide de Quorvin</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>en</source>
        <comment>help language</comment>
        <extracomment>The folder of the help topics in this translation&apos;s language: its language code (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>The help book %1 could not be found.</source>
        <translation>Le livre d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>There is no help topic for &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de rubrique d&apos;aide pour «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>qv::LayoutsDialog</name>
    <message>
        <source>More...</source>
        <translation>Plus…</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>List and Guide</source>
        <translation>Liste et esquisse</translation>
    </message>
    <message>
        <source>List and HTML</source>
        <translation>Liste et HTML</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML and Guide</source>
        <translation>HTML et esquisse</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>qv::LinkDialog</name>
    <message>
        <source>Insert a Link</source>
        <translation>Insérer un lien</translation>
    </message>
    <message>
        <source>Type the name of the Link</source>
        <translation>Saisissez la cible du lien</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Or a page of &amp;your site:</source>
        <translation>Ou une page de &amp;votre site&#xa0;:</translation>
    </message>
    <message>
        <source>Pages of the site</source>
        <translation>Pages du site</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(aucune pour l&apos;instant)</translation>
    </message>
    <message>
        <source>Address Book...</source>
        <translation>Carnet d&apos;adresses…</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Use a Picture</source>
        <translation>Utiliser une image</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Browse &gt;&gt;</source>
        <translation>Parcourir &gt;&gt;</translation>
    </message>
    <message>
        <source>Link settings</source>
        <translation>Réglages du lien</translation>
    </message>
    <message>
        <source>Internet Link (http://...)</source>
        <translation>Lien Internet (http://…)</translation>
    </message>
    <message>
        <source>Another Page</source>
        <translation>Autre page</translation>
    </message>
    <message>
        <source>Email Address (you@example.com)</source>
        <translation>Adresse e-mail (vous@example.com)</translation>
    </message>
    <message>
        <source>File (ZIP, JPG etc)</source>
        <translation>Fichier (ZIP, JPG, etc.)</translation>
    </message>
    <message>
        <source>Link Type</source>
        <translation>Type de lien</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Font and Style</source>
        <translation>Police et style</translation>
    </message>
    <message>
        <source>Defining Keyword       (10 characters max.)</source>
        <translation>Mot-clé       (10 caractères au plus)</translation>
    </message>
    <message>
        <source>Defining Keyword (10 characters max.)</source>
        <translation>Mot-clé (10 caractères au plus)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Link body</source>
        <translation>Contenu du lien</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordure&#xa0;:</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Alternate Caption:</source>
        <translation>Texte de remplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Alternate Caption</source>
        <translation>Texte de remplacement</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>(choose one)</source>
        <translation>(à choisir)</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source> looks like an e-mail address.
Make this an e-mail link (mailto:</source>
        <translation> ressemble à une adresse e-mail.
En faire un lien e-mail (mailto:</translation>
    </message>
    <message>
        <source>The link to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>Le lien à modifier est introuvable dans la page.
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Retour</translation>
    </message>
</context>
<context>
    <name>qv::LinkElement</name>
    <message>
        <source>Please Enter an Internet Address</source>
        <translation>Veuillez saisir une adresse Internet</translation>
    </message>
    <message>
        <source>Please Enter a Caption</source>
        <translation>Veuillez saisir un libellé</translation>
    </message>
    <message>
        <source>Please Select a Picture</source>
        <translation>Veuillez choisir une image</translation>
    </message>
    <message>
        <source>Please set a Height for your image</source>
        <translation>Veuillez définir une hauteur pour votre image</translation>
    </message>
    <message>
        <source>Please set a Width for your image</source>
        <translation>Veuillez définir une largeur pour votre image</translation>
    </message>
    <message>
        <source>Please set a Border Size for your image
                  (It can be 0)</source>
        <translation>Veuillez définir une largeur de bordure pour votre image
                  (elle peut être 0)</translation>
    </message>
    <message>
        <source>Please set a defining keyword</source>
        <translation>Veuillez définir un mot-clé</translation>
    </message>
</context>
<context>
    <name>qv::MailFormDialog</name>
    <message>
        <source>Browser note</source>
        <translation>Remarque sur le navigateur</translation>
    </message>
    <message>
        <source>Insert a Mail Form</source>
        <translation>Insérer un formulaire e-mail</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Defining Keyword       (10 characters max.)</source>
        <translation>Mot-clé       (10 caractères au plus)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Radio Button</source>
        <translation>Bouton radio</translation>
    </message>
    <message>
        <source>Check Box</source>
        <translation>Case à cocher</translation>
    </message>
    <message>
        <source>Drop Down Menu</source>
        <translation>Liste déroulante</translation>
    </message>
    <message>
        <source>One Line Text Box</source>
        <translation>Zone de texte sur une ligne</translation>
    </message>
    <message>
        <source>Scrolling Text Box</source>
        <translation>Zone de texte multiligne</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Push Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Form HTML</source>
        <translation>HTML du formulaire</translation>
    </message>
    <message>
        <source>Form Guide</source>
        <translation>Esquisse du formulaire</translation>
    </message>
    <message>
        <source>The form&apos;s HTML, one field after another</source>
        <translation>Le HTML du formulaire, un champ après l&apos;autre</translation>
    </message>
    <message>
        <source>The form&apos;s rough guide, one line per field</source>
        <translation>L&apos;esquisse du formulaire, une ligne par champ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Edit Mail Form</source>
        <translation>Modifier le formulaire e-mail</translation>
    </message>
    <message>
        <source>The mail form to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>Le formulaire e-mail à modifier est introuvable dans la page.
Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>qv::MainWindow</name>
    <message>
        <source>HTML F&amp;ile:</source>
        <translation>&amp;Fichier HTML&#xa0;:</translation>
    </message>
    <message>
        <source>Rough Gui&amp;de to how it looks:</source>
        <translation>&amp;Esquisse de l&apos;aspect de la page&#xa0;:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>    HTML</source>
        <translation>    HTML</translation>
    </message>
    <message>
        <source>    Guide</source>
        <translation>    Esquisse</translation>
    </message>
    <message>
        <source>    List and Guide</source>
        <translation>    Liste et esquisse</translation>
    </message>
    <message>
        <source>    List</source>
        <translation>    Liste</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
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
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Recentl&amp;y Used Pages</source>
        <translation>Pages &amp;récentes</translation>
    </message>
    <message>
        <source>Recent pages</source>
        <translation>Pages récentes</translation>
    </message>
    <message>
        <source>L&amp;ist View:</source>
        <translation>Vue en &amp;liste&#xa0;:</translation>
    </message>
    <message>
        <source>HTML Gui&amp;de:</source>
        <translation>&amp;Esquisse HTML&#xa0;:</translation>
    </message>
    <message>
        <source>WOW!

You have won a billion dollars!!!

hehehehehe...</source>
        <translation>WAOUH&#xa0;!

Vous avez gagné un milliard de dollars&#xa0;!!!

hihihihihi…</translation>
    </message>
    <message>
        <source>TE&amp;XT</source>
        <translation>TE&amp;XTE</translation>
    </message>
    <message>
        <source>PICT&amp;URE</source>
        <translation>&amp;IMAGE</translation>
    </message>
    <message>
        <source>LIN&amp;K</source>
        <translation>LIE&amp;N</translation>
    </message>
    <message>
        <source>&amp;FORM</source>
        <translation>&amp;FORMULAIRE</translation>
    </message>
    <message>
        <source>HORI&amp;ZONTAL LINE</source>
        <translation>LI&amp;GNE HORIZONTALE</translation>
    </message>
    <message>
        <source>NEW &amp;LINE</source>
        <translation>NO&amp;UVELLE LIGNE</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>P&amp;lus…</translation>
    </message>
    <message>
        <source>Pa&amp;ge</source>
        <translation>Pa&amp;ge</translation>
    </message>
    <message>
        <source>Site (&amp;J)</source>
        <translation>Site (&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Title/Background</source>
        <translation>&amp;Titre/Fond</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>Ape&amp;rçu…</translation>
    </message>
    <message>
        <source>&amp;Web Browser...</source>
        <translation>Navigateur &amp;web…</translation>
    </message>
    <message>
        <source>Choose the web browser that Preview uses</source>
        <translation>Choisir le navigateur web utilisé par l&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Aide sur l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À pro&amp;pos</translation>
    </message>
</context>
<context>
    <name>qv::PageAddress</name>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>The folder could not be made</source>
        <translation>Le dossier n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>qv::PageFileKinds</name>
    <message>
        <source>|All Files|*</source>
        <translation>|Tous les fichiers|*</translation>
    </message>
</context>
<context>
    <name>qv::PageFileOffer</name>
    <message>
        <source>Copy %1 into the page&apos;s folder?</source>
        <translation>Copier %1 dans le dossier de la page&#xa0;?</translation>
    </message>
    <message>
        <source>The page&apos;s folder already has a different %1.
Do you want to replace it?</source>
        <translation>Le dossier de la page contient déjà un autre fichier %1.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Can&apos;t copy %1 into the page&apos;s folder %2</source>
        <translation>Impossible de copier %1 dans le dossier de la page %2</translation>
    </message>
</context>
<context>
    <name>qv::PageHead</name>
    <message>
        <source>Please select an image for the background</source>
        <translation>Veuillez choisir une image pour le fond</translation>
    </message>
    <message>
        <source>Please select a sound file for the background</source>
        <translation>Veuillez choisir un fichier son pour le fond</translation>
    </message>
</context>
<context>
    <name>qv::PageHeadEdit</name>
    <message>
        <source>The page has no title tag (&lt;TITLE&gt; ... &lt;/TITLE&gt;) in its head, so its title and background can&apos;t be changed here.
The page was left as it was.</source>
        <translation>L&apos;en-tête de la page n&apos;a pas de balise de titre (&lt;TITLE&gt; ... &lt;/TITLE&gt;)&#xa0;: son titre et son fond ne peuvent donc pas être modifiés ici.
La page est restée telle quelle.</translation>
    </message>
    <message>
        <source>The page&apos;s head leaves a background sound tag open (no &quot;&gt;&quot; closes it before the next tag or the body tag), so the sound can&apos;t be changed here.
The page was left as it was.</source>
        <translation>L&apos;en-tête de la page laisse ouverte une balise de son de fond (aucun «&#xa0;&gt;&#xa0;» ne la ferme avant la balise suivante ou la balise body)&#xa0;: le son ne peut donc pas être modifié ici.
La page est restée telle quelle.</translation>
    </message>
    <message>
        <source>A background sound is added on the line below the page&apos;s title, and this page&apos;s head has no such line (the title line runs into the body tag, has no line end or leaves a tag or a quoted value open), so the sound can&apos;t be added here.
The page was left as it was.</source>
        <translation>Un son de fond s&apos;ajoute sur la ligne sous le titre de la page, et l&apos;en-tête de cette page n&apos;a pas une telle ligne (la ligne du titre se prolonge dans la balise body, n&apos;a pas de fin de ligne ou laisse ouverte une balise ou une valeur entre guillemets)&#xa0;: le son ne peut donc pas être ajouté ici.
La page est restée telle quelle.</translation>
    </message>
    <message>
        <source>The page&apos;s body tag has no visited link colour (VLINK=), so its colours can&apos;t be changed here.
The page was left as it was.</source>
        <translation>La balise body de la page n&apos;a pas de couleur des liens visités (VLINK=)&#xa0;: ses couleurs ne peuvent donc pas être modifiées ici.
La page est restée telle quelle.</translation>
    </message>
    <message>
        <source>The page&apos;s body tag does not end with a visited link colour of the form VLINK=#RRGGBB, so its colours can&apos;t be changed here.
The page was left as it was.</source>
        <translation>La balise body de la page ne se termine pas par une couleur des liens visités de la forme VLINK=#RRGGBB&#xa0;: ses couleurs ne peuvent donc pas être modifiées ici.
La page est restée telle quelle.</translation>
    </message>
</context>
<context>
    <name>qv::PageHeadForm</name>
    <message>
        <source>Picture files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Fichiers son</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the page</source>
        <translation>Langue de la page</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Non précisée</translation>
    </message>
    <message>
        <source>Text in %1</source>
        <translation>Texte en %1</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Colour of Hyperlinks</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <source>Colour of Hyperlnks that have already been visited.</source>
        <translation>Couleur des liens déjà visités.</translation>
    </message>
    <message>
        <source>Note about the text colour</source>
        <translation>Remarque sur la couleur du texte</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Échantillon de couleurs</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Normal Text Colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Hyper Link Colour</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <source>Visited Link Colour</source>
        <translation>Couleur des liens visités</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Background picture file</source>
        <translation>Fichier de l&apos;image de fond</translation>
    </message>
    <message>
        <source>Browse &gt;&gt;</source>
        <translation>Parcourir &gt;&gt;</translation>
    </message>
    <message>
        <source>Browse for a background picture</source>
        <translation>Rechercher une image de fond</translation>
    </message>
    <message>
        <source>Background Sound</source>
        <translation>Son de fond</translation>
    </message>
    <message>
        <source>Background sound file</source>
        <translation>Fichier du son de fond</translation>
    </message>
    <message>
        <source>Browse for a background sound</source>
        <translation>Rechercher un son de fond</translation>
    </message>
    <message>
        <source>Select a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Browse for a file in another folder</source>
        <translation>Rechercher un fichier dans un autre dossier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Play...</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Note: The text colour can be changed for different parts of the page.
This is set later on.</source>
        <translation>Remarque&#xa0;: la couleur du texte peut changer selon les parties de la page.
Cela se règle plus tard.</translation>
    </message>
    <message>
        <source>Select a Picture File</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <source>Select a Sound File</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Choose a Background Picture</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Retour</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>qv::PagePreview</name>
    <message>
        <source>The web browser stopped at once without showing the page: </source>
        <translation>Le navigateur web s&apos;est arrêté aussitôt sans afficher la page&#xa0;: </translation>
    </message>
    <message>
        <source>The desktop has no web browser to show the page in.
Choose one with &quot;Web Browser...&quot;.</source>
        <translation>Le bureau n&apos;a aucun navigateur web pour afficher la page.
Choisissez-en un avec «&#xa0;Navigateur web…&#xa0;».</translation>
    </message>
    <message>
        <source>The page could not be written for the preview in %1</source>
        <translation>La page n&apos;a pas pu être écrite pour l&apos;aperçu dans %1</translation>
    </message>
    <message>
        <source>The web browser could not be started: %1</source>
        <translation>Le navigateur web n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>qv::PageRecovery</name>
    <message>
        <source>Quorvin can&apos;t keep a copy of this page for recovery after a crash:
</source>
        <translation>Quorvin ne peut pas garder de copie de cette page pour la récupération après un plantage&#xa0;:
</translation>
    </message>
    <message>
        <source>
Save the page to keep your work safe.</source>
        <translation>
Enregistrez la page pour mettre votre travail à l&apos;abri.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy &apos;at&apos; HH:mm:ss</source>
        <translation>dddd d MMMM yyyy &apos;à&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>C</source>
        <comment>locale of dates</comment>
        <extracomment>The locale whose names of days and months the date is written with: this translation&apos;s language code.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>A page was not saved when Quorvin last ended:

%1
as it was on %2

Do you wish to restore it?
No discards it; Cancel keeps it for the next start.</source>
        <translation>Une page n&apos;était pas enregistrée à la dernière fermeture de Quorvin&#xa0;:

%1
telle qu&apos;elle était le %2

Voulez-vous la récupérer&#xa0;?
«&#xa0;Non&#xa0;» l&apos;abandonne&#xa0;; «&#xa0;Annuler&#xa0;» la garde pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The page could not be restored:
%1</source>
        <translation>La page n&apos;a pas pu être récupérée&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>qv::PageSession</name>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source> was a link to another file. It is one of this page&apos;s own files, so the link was replaced by a file of its own; the file it led to was not changed.</source>
        <translation> était un lien vers un autre fichier. C&apos;est l&apos;un des fichiers propres à cette page&#xa0;: le lien a donc été remplacé par un fichier à part entière&#xa0;; le fichier vers lequel il menait n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>HTML Files, (*.HTML)|*.HTML|</source>
        <translation>Fichiers HTML (*.HTML)|*.HTML|</translation>
    </message>
    <message>
        <source> was opened cut to its first lines, so Save does not write over it: the rest of it would be lost.
Save the page under another name?</source>
        <translation> a été ouvert réduit à ses premières lignes&#xa0;: «&#xa0;Enregistrer&#xa0;» ne l&apos;écrase donc pas, le reste serait perdu.
Enregistrer la page sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source> was opened cut to its first lines: saving over it would lose the rest of it. Please choose another name.</source>
        <translation> a été ouvert réduit à ses premières lignes&#xa0;: l&apos;écraser en perdrait le reste. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>HTML Files, (*.html)|*.html|</source>
        <translation>Fichiers HTML (*.html)|*.html|</translation>
    </message>
    <message>
        <source>Open HTML File</source>
        <translation>Ouvrir un fichier HTML</translation>
    </message>
    <message>
        <source> is longer than Quorvin can show and keep up with, so only its first %1 lines are shown. Save will not write over it, so nothing of it is lost: use Save As to keep your changes in a new file.</source>
        <translation> est plus long que ce que Quorvin peut afficher et suivre&#xa0;: seules ses %1 premières lignes sont affichées. «&#xa0;Enregistrer&#xa0;» ne l&apos;écrasera pas, rien n&apos;est donc perdu&#xa0;: utilisez «&#xa0;Enregistrer sous&#xa0;» pour garder vos modifications dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>Error:
Can&apos;t Open </source>
        <translation>Erreur&#xa0;:
Impossible d&apos;ouvrir </translation>
    </message>
    <message>
        <source>The files kept beside this page belong to another version of it (a save that was broken off, or the page changed by another program), so they are not used: its elements are not in the list, and you can add new ones.</source>
        <translation>Les fichiers associés à cette page appartiennent à une autre version de celle-ci (un enregistrement interrompu, ou une page modifiée par un autre programme)&#xa0;; ils ne sont donc pas utilisés&#xa0;: ses éléments ne figurent pas dans la liste, et vous pouvez en ajouter de nouveaux.</translation>
    </message>
    <message>
        <source>This page was not made with Quorvin: its elements are not in the list, and you can add new ones.</source>
        <translation>Cette page n&apos;a pas été créée avec Quorvin&#xa0;: ses éléments ne figurent pas dans la liste, et vous pouvez en ajouter de nouveaux.</translation>
    </message>
    <message>
        <source>Please Select a Procedure from the list above</source>
        <translation>Veuillez choisir un élément dans la liste ci-dessus</translation>
    </message>
    <message>
        <source>About to delete the selected element, Delete?</source>
        <translation>L&apos;élément sélectionné va être supprimé. Supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>The selected element could not be found in the HTML, so nothing was deleted.

It may have been changed by hand in the HTML view.</source>
        <translation>L&apos;élément sélectionné est introuvable dans le HTML&#xa0;; rien n&apos;a donc été supprimé.

Il a peut-être été changé à la main dans la vue HTML.</translation>
    </message>
    <message>
        <source>Error can&apos;t save: %1</source>
        <translation>Erreur, impossible d&apos;enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists, and so does its companion %2.
Do you want to replace them all?</source>
        <translation>%1 existe déjà, de même que son fichier associé %2.
Voulez-vous tous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists, and so do its companions %2.
Do you want to replace them all?</source>
        <translation>%1 existe déjà, de même que ses fichiers associés %2.
Voulez-vous tous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The companions %1 of %2 already exist.
Do you want to replace them?</source>
        <translation>Les fichiers associés %1 de %2 existent déjà.
Voulez-vous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you wish to save %1</source>
        <translation>Voulez-vous enregistrer %1</translation>
    </message>
    <message>
        <source>%1 is no longer in %2.
It has been taken off the recent pages.</source>
        <translation>%1 n&apos;est plus dans %2.
Elle a été retirée des pages récentes.</translation>
    </message>
    <message>
        <source>Can&apos;t Open %1
It is not a text file, so it is not a page. Nothing was changed.</source>
        <translation>Impossible d&apos;ouvrir %1
Ce n&apos;est pas un fichier texte, donc pas une page. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>qv::PageViewLoader</name>
    <message>
        <source>The page view is not installed.</source>
        <translation>La vue de la page n&apos;est pas installée.</translation>
    </message>
</context>
<context>
    <name>qv::PageViews</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Rough guide</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
</context>
<context>
    <name>qv::PictureDialog</name>
    <message>
        <source>Height: (Pixels)</source>
        <translation>Hauteur&#xa0;: (pixels)</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Border Width:</source>
        <translation>Largeur de bordure&#xa0;:</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largeur de bordure</translation>
    </message>
    <message>
        <source>Alternate Caption:</source>
        <translation>Texte de remplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Alternate Caption</source>
        <translation>Texte de remplacement</translation>
    </message>
    <message>
        <source>Defining Keyword: (10 characters max.)</source>
        <translation>Mot-clé&#xa0;: (10 caractères au plus)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Insert a Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>In the page&apos;s folder:</source>
        <translation>Dans le dossier de la page&#xa0;:</translation>
    </message>
    <message>
        <source>Pictures in the page&apos;s folder</source>
        <translation>Images du dossier de la page</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Browse for a picture in another folder</source>
        <translation>Rechercher une image dans un autre dossier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Edit Picture</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>The picture to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>L&apos;image à modifier est introuvable dans la page.
Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>qv::PictureElement</name>
    <message>
        <source>Please Select a Picture</source>
        <translation>Veuillez choisir une image</translation>
    </message>
    <message>
        <source>Please Enter a Height</source>
        <translation>Veuillez saisir une hauteur</translation>
    </message>
    <message>
        <source>Please Enter a Width</source>
        <translation>Veuillez saisir une largeur</translation>
    </message>
    <message>
        <source>Please Set a Border Width</source>
        <translation>Veuillez définir une largeur de bordure</translation>
    </message>
    <message>
        <source>Please Set a Defining Keyword</source>
        <translation>Veuillez définir un mot-clé</translation>
    </message>
    <message>
        <source>Quorvin could not find this picture again with this caption. Please make it shorter, without the words &quot;alt&quot;, &quot;height&quot; and &quot;border&quot; and without &quot;&gt;&quot;.</source>
        <translation>Avec ce texte de remplacement, Quorvin ne pourrait pas retrouver l&apos;image. Veuillez le raccourcir, sans les mots «&#xa0;alt&#xa0;», «&#xa0;height&#xa0;» et «&#xa0;border&#xa0;» et sans «&#xa0;&gt;&#xa0;».</translation>
    </message>
    <message>
        <source>Quorvin could not find this picture again with this keyword. Please choose one without the words &quot;alt&quot;, &quot;height&quot; and &quot;border&quot;.</source>
        <translation>Avec ce mot-clé, Quorvin ne pourrait pas retrouver l&apos;image. Veuillez en choisir un sans les mots «&#xa0;alt&#xa0;», «&#xa0;height&#xa0;» et «&#xa0;border&#xa0;».</translation>
    </message>
    <message>
        <source>Quorvin could not find this picture again with this file name. Please give the picture&apos;s file a shorter name, without the words &quot;alt&quot;, &quot;height&quot; and &quot;border&quot;.</source>
        <translation>Avec ce nom de fichier, Quorvin ne pourrait pas retrouver l&apos;image. Veuillez donner au fichier de l&apos;image un nom plus court, sans les mots «&#xa0;alt&#xa0;», «&#xa0;height&#xa0;» et «&#xa0;border&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvin can show.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une image que Quorvin peut afficher.</translation>
    </message>
</context>
<context>
    <name>qv::ProductLabel</name>
    <message>
        <source>Quorvin v2.0 </source>
        <translation>Quorvin v2.0 </translation>
    </message>
</context>
<context>
    <name>qv::PublishSettings</name>
    <message>
        <source>FTP over TLS</source>
        <translation>FTP sur TLS</translation>
    </message>
    <message>
        <source>The server&apos;s name is missing.</source>
        <translation>Le nom du serveur manque.</translation>
    </message>
    <message>
        <source>The server&apos;s name holds a character no server name has.</source>
        <translation>Le nom du serveur contient un caractère qu&apos;aucun nom de serveur ne contient.</translation>
    </message>
    <message>
        <source>The user name is missing.</source>
        <translation>Le nom d&apos;utilisateur manque.</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Le port est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The key file is missing.</source>
        <translation>Le fichier de clé manque.</translation>
    </message>
    <message>
        <source>A line break can&apos;t stand in a user name or folder.</source>
        <translation>Un nom d&apos;utilisateur ou un dossier ne peut pas contenir de saut de ligne.</translation>
    </message>
</context>
<context>
    <name>qv::PublishSettingsDialog</name>
    <message>
        <source>Publish Settings</source>
        <translation>Paramètres de publication</translation>
    </message>
    <message>
        <source>Kind of server</source>
        <translation>Type de serveur</translation>
    </message>
    <message>
        <source>Kind of se&amp;rver:</source>
        <translation>Type de se&amp;rveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d&apos;&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Log in with</source>
        <translation>Se connecter avec</translation>
    </message>
    <message>
        <source>A password</source>
        <translation>Un mot de passe</translation>
    </message>
    <message>
        <source>My SSH key, from the SSH agent</source>
        <translation>Ma clé SSH, depuis l&apos;agent SSH</translation>
    </message>
    <message>
        <source>A key file</source>
        <translation>Un fichier de clé</translation>
    </message>
    <message>
        <source>&amp;Log in with:</source>
        <translation>Se &amp;connecter avec&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Fichier de clé</translation>
    </message>
    <message>
        <source>&amp;Key file:</source>
        <translation>Fichier de c&amp;lé&#xa0;:</translation>
    </message>
    <message>
        <source>Remote folder</source>
        <translation>Dossier sur le serveur</translation>
    </message>
    <message>
        <source>Remote &amp;folder:</source>
        <translation>&amp;Dossier sur le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Web &amp;address:</source>
        <translation>Adresse &amp;web&#xa0;:</translation>
    </message>
    <message>
        <source>Test &amp;Connection</source>
        <translation>&amp;Tester la connexion</translation>
    </message>
    <message>
        <source>It works. %1</source>
        <translation>Cela fonctionne. %1</translation>
    </message>
    <message>
        <source>It failed. %1</source>
        <translation>Cela a échoué. %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(kept in the keyring)</source>
        <translation>(gardé dans le trousseau de clés)</translation>
    </message>
    <message>
        <source>(kept until Quorvin ends)</source>
        <translation>(gardé jusqu&apos;à la fermeture de Quorvin)</translation>
    </message>
    <message>
        <source>Passphrase of the key</source>
        <translation>Phrase secrète de la clé</translation>
    </message>
    <message>
        <source>SFTP: the password and the files travel encrypted, and the server proves who it is.</source>
        <translation>SFTP&#xa0;: le mot de passe et les fichiers voyagent chiffrés, et le serveur prouve son identité.</translation>
    </message>
    <message>
        <source>FTP over TLS: the password and the files travel encrypted; the server&apos;s certificate is checked.</source>
        <translation>FTP sur TLS&#xa0;: le mot de passe et les fichiers voyagent chiffrés&#xa0;; le certificat du serveur est vérifié.</translation>
    </message>
    <message>
        <source>Warning: plain FTP sends your password readable to anyone on the way. Use it only if your web host offers nothing else.</source>
        <translation>Attention&#xa0;: le FTP simple envoie votre mot de passe lisible par quiconque en chemin. Ne l&apos;utilisez que si votre hébergeur ne propose rien d&apos;autre.</translation>
    </message>
    <message>
        <source>It can&apos;t be tried yet: %1</source>
        <translation>Impossible de tester pour le moment&#xa0;: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Parcour&amp;ir…</translation>
    </message>
    <message>
        <source>Browse for the key file</source>
        <translation>Rechercher le fichier de clé</translation>
    </message>
    <message>
        <source>Choose Your SSH Key</source>
        <translation>Choisir votre clé SSH</translation>
    </message>
    <message>
        <source>All Files (*)|*</source>
        <translation>Tous les fichiers (*)|*</translation>
    </message>
</context>
<context>
    <name>qv::PublishWindow</name>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Send &amp;everything, changed or not</source>
        <translation>Tout &amp;envoyer, modifié ou non</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Octets envoyés</translation>
    </message>
    <message>
        <source>&amp;Removed from the site, still on the server:</source>
        <translation>&amp;Retirés du site, encore sur le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Removed from the site, still on the server</source>
        <translation>Retirés du site, encore sur le serveur</translation>
    </message>
    <message>
        <source>&amp;Delete on Server</source>
        <translation>&amp;Supprimer sur le serveur</translation>
    </message>
    <message>
        <source>Deletes the ticked files on the server</source>
        <translation>Supprime sur le serveur les fichiers cochés</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Publier</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Open Published Site</source>
        <translation>&amp;Ouvrir le site publié</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 file(s) deleted on the server.</source>
        <translation>%1 fichier(s) supprimé(s) sur le serveur.</translation>
    </message>
    <message>
        <source>Deleting failed: %1</source>
        <translation>La suppression a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Checking the site and what changed...</source>
        <translation>Vérification du site et des changements…</translation>
    </message>
    <message>
        <source>Publishing is not set up for this site yet (%1) Choose Publish Settings... in the Site window first. </source>
        <translation>La publication n&apos;est pas encore réglée pour ce site (%1) Choisissez d&apos;abord «&#xa0;Paramètres de publication…&#xa0;» dans la fenêtre «&#xa0;Site&#xa0;». </translation>
    </message>
    <message>
        <source>To %1. </source>
        <translation>Vers %1. </translation>
    </message>
    <message>
        <source>%1 file(s) to send (%2), %3 unchanged since the last publishing.</source>
        <translation>%1 fichier(s) à envoyer (%2), %3 inchangé(s) depuis la dernière publication.</translation>
    </message>
    <message>
        <source> The site check found %1 thing(s) to look at (the Site window lists them); you may publish all the same.</source>
        <translation> La vérification du site a relevé %1 point(s) à examiner (la fenêtre «&#xa0;Site&#xa0;» les liste)&#xa0;; vous pouvez publier quand même.</translation>
    </message>
    <message>
        <source> The site check found nothing wrong.</source>
        <translation> La vérification du site n&apos;a rien trouvé d&apos;anormal.</translation>
    </message>
    <message>
        <source> %1 file(s) the pages use lie outside the site&apos;s folder and are not sent.</source>
        <translation> %1 fichier(s) utilisé(s) par les pages se trouve(nt) hors du dossier du site et ne sont pas envoyé(s).</translation>
    </message>
    <message>
        <source>Nothing changed: nothing to send.</source>
        <translation>Rien n&apos;a changé&#xa0;: rien à envoyer.</translation>
    </message>
    <message>
        <source>Ready to send %1 file(s).</source>
        <translation>Prêt à envoyer %1 fichier(s).</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Cancelling: the temporary files are being removed...</source>
        <translation>Annulation&#xa0;: les fichiers temporaires sont supprimés…</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Putting in place: %1</source>
        <translation>Mise en place&#xa0;: %1</translation>
    </message>
    <message>
        <source>Removing the temporary files...</source>
        <translation>Suppression des fichiers temporaires…</translation>
    </message>
    <message>
        <source>%1 of %2 file(s), %3 of %4, %5/s</source>
        <translation>%1 sur %2 fichier(s), %3 sur %4, %5/s</translation>
    </message>
    <message>
        <source>Published: %1 file(s) sent.</source>
        <translation>Publié&#xa0;: %1 fichier(s) envoyé(s).</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Publishing failed.</source>
        <translation>La publication a échoué.</translation>
    </message>
    <message>
        <source>Delete %1 file(s) on the server? They are no longer part of the site, and can&apos;t be brought back from there.</source>
        <translation>Supprimer %1 fichier(s) sur le serveur&#xa0;? Ils ne font plus partie du site et ne pourront pas être récupérés depuis le serveur.</translation>
    </message>
    <message>
        <source>Publishing is under way: cancel it first, or wait until it ends.</source>
        <translation>La publication est en cours&#xa0;: annulez-la d&apos;abord, ou attendez qu&apos;elle se termine.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
</context>
<context>
    <name>qv::Publisher</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autre(s)</translation>
    </message>
    <message>
        <source>What was published could not be noted (%1).</source>
        <translation>Ce qui a été publié n&apos;a pas pu être noté (%1).</translation>
    </message>
    <message>
        <source>The name %1 holds a line break or another control character, which can&apos;t be sent. Rename the file. Nothing was sent.</source>
        <translation>Le nom %1 contient un saut de ligne ou un autre caractère de contrôle, qui ne peut pas être envoyé. Renommez le fichier. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source> No file was sent.</source>
        <translation> Aucun fichier n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Publishing was cancelled.</source>
        <translation>La publication a été annulée.</translation>
    </message>
    <message>
        <source> The site on the server is as it was: no file was replaced.</source>
        <translation> Le site sur le serveur est resté tel quel&#xa0;: aucun fichier n&apos;a été remplacé.</translation>
    </message>
    <message>
        <source> Temporary files stay on the server until the next publishing removes them.</source>
        <translation> Des fichiers temporaires restent sur le serveur jusqu&apos;à ce que la prochaine publication les supprime.</translation>
    </message>
    <message>
        <source> No file was replaced.</source>
        <translation> Aucun fichier n&apos;a été remplacé.</translation>
    </message>
    <message>
        <source> These files went up: %1.</source>
        <translation> Ces fichiers ont été envoyés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Connected to %1 and logged in as %2, but the folder &quot;%3&quot; is not there yet: publishing will make it.</source>
        <translation>Connecté à %1 en tant que %2, mais le dossier «&#xa0;%3&#xa0;» n&apos;existe pas encore&#xa0;: la publication le créera.</translation>
    </message>
    <message>
        <source>Connected to %1, logged in as %2 and read the folder &quot;%3&quot;: publishing can begin.</source>
        <translation>Connecté à %1 en tant que %2, dossier «&#xa0;%3&#xa0;» lu&#xa0;: la publication peut commencer.</translation>
    </message>
    <message>
        <source>%1 reached the server incomplete (%2 of %3 bytes).</source>
        <translation>%1 est arrivé incomplet sur le serveur (%2 octets sur %3).</translation>
    </message>
    <message>
        <source>%1 could not be put in place: %2</source>
        <translation>%1 n&apos;a pas pu être mis en place&#xa0;: %2</translation>
    </message>
    <message>
        <source>(home)</source>
        <translation>(dossier personnel)</translation>
    </message>
    <message>
        <source>
The server&apos;s key: %1</source>
        <translation>
La clé du serveur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>qv::PushButtonFieldDialog</name>
    <message>
        <source>Push Button Properties</source>
        <translation>Propriétés du bouton</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Submit and Reset</source>
        <translation>Envoyer et Réinitialiser</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>qv::RadioButtonFieldDialog</name>
    <message>
        <source>Radio Button Properties</source>
        <translation>Propriétés du bouton radio</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nom du groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Non sélectionné</translation>
    </message>
</context>
<context>
    <name>qv::RealServices</name>
    <message>
        <source>It ended with exit code %1.</source>
        <translation>Il s&apos;est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>It was ended by signal %1.</source>
        <translation>Il a été arrêté par le signal %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>qv::RenamePageDialog</name>
    <message>
        <source>Rename a Page</source>
        <translation>Renommer une page</translation>
    </message>
    <message>
        <source>&amp;New name of the page:</source>
        <translation>&amp;Nouveau nom de la page&#xa0;:</translation>
    </message>
    <message>
        <source>New name of the page</source>
        <translation>Nouveau nom de la page</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
    <message>
        <source>There is already a file named %1 in the page&apos;s folder. Please choose another name.</source>
        <translation>Le dossier de la page contient déjà un fichier nommé %1. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Please type a name for the page, without / or \ and not starting with a dot.</source>
        <translation>Veuillez saisir un nom pour la page, sans / ni \ et ne commençant pas par un point.</translation>
    </message>
</context>
<context>
    <name>qv::RuleDialog</name>
    <message>
        <source>Defining Keyword:      (10 characters max.)</source>
        <translation>Mot-clé&#xa0;:      (10 caractères au plus)</translation>
    </message>
    <message>
        <source>Defining Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Insert a Horizontal Line</source>
        <translation>Insérer une ligne horizontale</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Ligne normale</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Ligne pleine</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement&#xa0;:</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Edit Horizontal Line</source>
        <translation>Modifier la ligne horizontale</translation>
    </message>
    <message>
        <source>The horizontal line to be changed could not be found in the page.
Nothing has been changed.</source>
        <translation>La ligne horizontale à modifier est introuvable dans la page.
Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>qv::RuleElement</name>
    <message>
        <source>Please set a defining keyword</source>
        <translation>Veuillez définir un mot-clé</translation>
    </message>
    <message>
        <source>Please Enter a Height</source>
        <translation>Veuillez saisir une hauteur</translation>
    </message>
    <message>
        <source>Please Enter a Width</source>
        <translation>Veuillez saisir une largeur</translation>
    </message>
</context>
<context>
    <name>qv::ScrollingTextFieldDialog</name>
    <message>
        <source>Scrolling Text Box Properties</source>
        <translation>Propriétés de la zone de texte multiligne</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Initial Value:</source>
        <translation>Valeur initiale&#xa0;:</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Valeur initiale</translation>
    </message>
    <message>
        <source>Width in Characters:</source>
        <translation>Largeur en caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>Nombre de lignes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>qv::SecretDialog</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 was refused. Type it again:</source>
        <translation>Refusé par le serveur. %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>qv::SecretStore</name>
    <message>
        <source>The keyring did not answer.</source>
        <translation>Le trousseau de clés n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>qv::ServerConnection</name>
    <message>
        <source>The server did not answer.</source>
        <translation>Le serveur n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The server does not speak TLS.</source>
        <translation>Le serveur ne parle pas TLS.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be read.</source>
        <translation>Le certificat du serveur n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is vouched for by no authority, and it was not trusted. Nothing was sent.</source>
        <translation>Aucune autorité ne garantit le certificat du serveur, et il n&apos;a pas été accepté. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>No server is named %1.</source>
        <translation>Aucun serveur ne s&apos;appelle %1.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection at port %2 (%3).</source>
        <translation>Le serveur %1 a refusé la connexion sur le port %2 (%3).</translation>
    </message>
    <message>
        <source>The server did not let %1 in: the user name or password is wrong.</source>
        <translation>Le serveur n&apos;a pas laissé entrer %1&#xa0;: le nom d&apos;utilisateur ou le mot de passe est faux.</translation>
    </message>
    <message>
        <source>Warning: the key of %1 is not the one it had before (now %2). Someone may be standing between you and your server, or its key was changed. Nothing was sent. Ask your web host whether the key changed before you publish again.</source>
        <translation>Attention&#xa0;: la clé de %1 n&apos;est plus celle d&apos;avant (maintenant %2). Quelqu&apos;un se tient peut-être entre vous et votre serveur, ou sa clé a changé. Rien n&apos;a été envoyé. Demandez à votre hébergeur si la clé a changé avant de publier à nouveau.</translation>
    </message>
    <message>
        <source>The key of %1 was not trusted. Nothing was sent.</source>
        <translation>La clé de %1 n&apos;a pas été acceptée. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted (%1). Nothing was sent.</source>
        <translation>Le certificat du serveur n&apos;a pas pu être accepté (%1). Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Warning: the certificate of %1 is not the one you trusted before. Nothing was sent.</source>
        <translation>Attention&#xa0;: le certificat de %1 n&apos;est pas celui que vous aviez accepté. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The server %1 does not speak TLS; choose plain FTP only if you accept that your password travels readable.</source>
        <translation>Le serveur %1 ne parle pas TLS&#xa0;; ne choisissez le FTP simple que si vous acceptez que votre mot de passe voyage en clair.</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full (%1).</source>
        <translation>Le disque du serveur est plein (%1).</translation>
    </message>
    <message>
        <source>The server denied access (%1).</source>
        <translation>Le serveur a refusé l&apos;accès (%1).</translation>
    </message>
    <message>
        <source>The server refused to write there (%1).</source>
        <translation>Le serveur a refusé d&apos;écrire à cet endroit (%1).</translation>
    </message>
    <message>
        <source>The server refused (%1).</source>
        <translation>Le serveur a refusé (%1).</translation>
    </message>
    <message>
        <source>The connection to %1 broke off (%2).</source>
        <translation>La connexion à %1 a été interrompue (%2).</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed (%2).</source>
        <translation>La connexion sécurisée à %1 a échoué (%2).</translation>
    </message>
    <message>
        <source>Talking with %1 failed (%2).</source>
        <translation>L&apos;échange avec %1 a échoué (%2).</translation>
    </message>
    <message>
        <source>The password of %1 on %2</source>
        <translation>Le mot de passe de %1 sur %2</translation>
    </message>
    <message>
        <source>No password was given. Nothing was sent.</source>
        <translation>Aucun mot de passe n&apos;a été donné. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The passphrase of the key %1</source>
        <translation>La phrase secrète de la clé %1</translation>
    </message>
    <message>
        <source>The server did not let %1 in with any key your SSH agent holds.</source>
        <translation>Le serveur n&apos;a laissé entrer %1 avec aucune des clés de votre agent SSH.</translation>
    </message>
    <message>
        <source>The server did not let %1 in with the key %2, or its passphrase is wrong.</source>
        <translation>Le serveur n&apos;a pas laissé entrer %1 avec la clé %2, ou sa phrase secrète est fausse.</translation>
    </message>
    <message>
        <source>The key file %1 can&apos;t be read.</source>
        <translation>Le fichier de clé %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>No SSH agent is running in your session to hold your key. Start one, or choose a key file or a password.</source>
        <translation>Aucun agent SSH ne tourne dans votre session pour garder votre clé. Démarrez-en un, ou choisissez un fichier de clé ou un mot de passe.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <translation>%1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full: %1 needs %2 bytes and %3 are free.</source>
        <translation>Le disque du serveur est plein&#xa0;: %1 demande %2 octets et %3 sont libres.</translation>
    </message>
</context>
<context>
    <name>qv::SiteCheck</name>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Background sound</source>
        <translation>Son de fond</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>%1 is on the web: it is asked for only when you check web links.</source>
        <translation>%1 est sur le web&#xa0;: elle n&apos;est interrogée que lorsque vous vérifiez les liens web.</translation>
    </message>
    <message>
        <source>%1 names a file outside the site&apos;s folder: on the web the page will not find it.</source>
        <translation>%1 désigne un fichier hors du dossier du site&#xa0;: sur le web, la page ne le trouvera pas.</translation>
    </message>
    <message>
        <source>%1 names a file outside the site&apos;s folder, and that file is not there.</source>
        <translation>%1 désigne un fichier hors du dossier du site, et ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 leads to nothing: the file %2 is not there.</source>
        <translation>%1 ne mène nulle part&#xa0;: le fichier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>, %1 pixels wide</source>
        <translation>, %1 pixels de large</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the web (%2%3): a smaller copy loads faster.</source>
        <translation>L&apos;image %1 est trop grande pour le web (%2%3)&#xa0;: une copie réduite se charge plus vite.</translation>
    </message>
    <message>
        <source>The page&apos;s head lacks the lines that fit it to a phone&apos;s screen.</source>
        <translation>L&apos;en-tête de la page n&apos;a pas les lignes qui l&apos;adaptent à l&apos;écran d&apos;un téléphone.</translation>
    </message>
    <message>
        <source>No other page of the site links to this page.</source>
        <translation>Aucune autre page du site ne mène à cette page.</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture: %2</source>
        <translation>%1 n&apos;a pas pu être lu comme une image&#xa0;: %2</translation>
    </message>
    <message>
        <source>The smaller copy %1 could not be written: %2</source>
        <translation>La copie réduite %1 n&apos;a pas pu être écrite&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>qv::SiteCommands</name>
    <message>
        <source>Please save this page first: the folder it is saved in is the site.</source>
        <translation>Veuillez d&apos;abord enregistrer cette page&#xa0;: le dossier où elle est enregistrée est le site.</translation>
    </message>
    <message>
        <source>The new page is saved as %1 in the site&apos;s folder.
Put a link to it, &quot;%2&quot;, on the page %3?</source>
        <translation>La nouvelle page est enregistrée sous %1 dans le dossier du site.
Ajouter un lien vers elle, «&#xa0;%2&#xa0;», sur la page %3&#xa0;?</translation>
    </message>
    <message>
        <source>The link could not be put on %1: the page could not be read.</source>
        <translation>Le lien n&apos;a pas pu être ajouté sur %1&#xa0;: la page n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The link could not be put on %1.</source>
        <translation>Le lien n&apos;a pas pu être ajouté sur %1.</translation>
    </message>
    <message>
        <source>%1 was not renamed, and no file was changed.
%2</source>
        <translation>%1 n&apos;a pas été renommé, et aucun fichier n&apos;a été modifié.
%2</translation>
    </message>
    <message>
        <source>%1 is now %2.
%3 page(s) changed, %4 link(s).</source>
        <translation>%1 s&apos;appelle maintenant %2.
%3 page(s) modifiée(s), %4 lien(s).</translation>
    </message>
    <message>
        <source>
The links of the page you are editing changed in the editor: Save keeps them, Undo takes them back.</source>
        <translation>
Les liens de la page en cours de modification ont changé dans l&apos;éditeur&#xa0;: «&#xa0;Enregistrer&#xa0;» les garde, «&#xa0;Annuler&#xa0;» les retire.</translation>
    </message>
    <message>
        <source>The site is being published: the page stays open until the publishing ends or you cancel it in the Publish window.</source>
        <translation>Le site est en cours de publication&#xa0;: la page reste ouverte jusqu&apos;à la fin de la publication ou jusqu&apos;à ce que vous l&apos;annuliez dans la fenêtre «&#xa0;Publier&#xa0;».</translation>
    </message>
</context>
<context>
    <name>qv::SiteRename</name>
    <message>
        <source>&quot;%1&quot; is no name for a page.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom de page.</translation>
    </message>
    <message>
        <source>A page&apos;s name can&apos;t hold &quot;%1&quot;.</source>
        <translation>Le nom d&apos;une page ne peut pas contenir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>A page&apos;s name ends with .html or .htm.</source>
        <translation>Le nom d&apos;une page se termine par .html ou .htm.</translation>
    </message>
    <message>
        <source>The page %1 could not be read%2</source>
        <translation>La page %1 n&apos;a pas pu être lue%2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The page %1 is not there.</source>
        <translation>La page %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The page already has that name.</source>
        <translation>La page porte déjà ce nom.</translation>
    </message>
    <message>
        <source>A page is renamed inside its site&apos;s folder.</source>
        <translation>Une page est renommée à l&apos;intérieur du dossier de son site.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>%1 is there already.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>The page %1 could not be read.</source>
        <translation>La page %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>
These files could not be put back as they were: </source>
        <translation>
Ces fichiers n&apos;ont pas pu être remis dans leur état d&apos;origine&#xa0;: </translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>%1 n&apos;a pas pu être renommé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>qv::SiteWindow</name>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>Outside the site</source>
        <translation>Hors du site</translation>
    </message>
    <message>
        <source>No page links here</source>
        <translation>Aucune page ne mène ici</translation>
    </message>
    <message>
        <source>Not fitted to phones</source>
        <translation>Non adaptée aux téléphones</translation>
    </message>
    <message>
        <source>Picture too large</source>
        <translation>Image trop grande</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>&amp;Pages of the site:</source>
        <translation>&amp;Pages du site&#xa0;:</translation>
    </message>
    <message>
        <source>Pages of the site</source>
        <translation>Pages du site</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;New Page in Site...</source>
        <translation>&amp;Nouvelle page dans le site…</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>&amp;Check Site</source>
        <translation>&amp;Vérifier le site</translation>
    </message>
    <message>
        <source>&amp;Findings:</source>
        <translation>Cons&amp;tats&#xa0;:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>Make a S&amp;maller Copy</source>
        <translation>Créer une copie ré&amp;duite</translation>
    </message>
    <message>
        <source>A copy of the picture small enough for the web, beside it</source>
        <translation>Une copie de l&apos;image assez petite pour le web, à côté d&apos;elle</translation>
    </message>
    <message>
        <source>&amp;Web addresses (asked only when you say so):</source>
        <translation>Adresses &amp;web (interrogées seulement à votre demande)&#xa0;:</translation>
    </message>
    <message>
        <source>Web addresses</source>
        <translation>Adresses web</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Check Web &amp;Links</source>
        <translation>Vérifier les &amp;liens web</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Web addresses asked</source>
        <translation>Adresses web interrogées</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>The page has no folder yet: save it, and its folder is the site.</source>
        <translation>La page n&apos;a pas encore de dossier&#xa0;: enregistrez-la, et son dossier sera le site.</translation>
    </message>
    <message>
        <source>Checking the site...</source>
        <translation>Vérification du site…</translation>
    </message>
    <message>
        <source>%1 page(s) in %2</source>
        <translation>%1 page(s) dans %2</translation>
    </message>
    <message>
        <source>(the whole page)</source>
        <translation>(toute la page)</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Non interrogée</translation>
    </message>
    <message>
        <source>The check found nothing wrong in %1 page(s).</source>
        <translation>La vérification n&apos;a rien trouvé d&apos;anormal dans %1 page(s).</translation>
    </message>
    <message>
        <source>The check found %1 thing(s) to look at.</source>
        <translation>La vérification a relevé %1 point(s) à examiner.</translation>
    </message>
    <message>
        <source>Make a smaller copy of %1 beside it? The picture itself stays as it is; the page goes on using it until you choose the copy.</source>
        <translation>Créer une copie réduite de %1 à côté d&apos;elle&#xa0;? L&apos;image elle-même reste telle quelle&#xa0;; la page continue de l&apos;utiliser jusqu&apos;à ce que vous choisissiez la copie.</translation>
    </message>
    <message>
        <source>No smaller copy of %1 could be made.</source>
        <translation>Aucune copie réduite de %1 n&apos;a pu être créée.</translation>
    </message>
    <message>
        <source>The smaller copy is %1.</source>
        <translation>La copie réduite est %1.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Found: </source>
        <translation>Trouvée&#xa0;: </translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Introuvable&#xa0;: </translation>
    </message>
    <message>
        <source>Not asked (cancelled)</source>
        <translation>Non interrogée (annulé)</translation>
    </message>
    <message>
        <source>Not asked (only web pages are asked for)</source>
        <translation>Non interrogée (seules les pages web sont interrogées)</translation>
    </message>
    <message>
        <source>P&amp;ublish...</source>
        <translation>P&amp;ublier…</translation>
    </message>
    <message>
        <source>Publish Se&amp;ttings...</source>
        <translation>Para&amp;mètres de publication…</translation>
    </message>
    <message>
        <source>%1  (editing)</source>
        <translation>%1  (en cours de modification)</translation>
    </message>
</context>
<context>
    <name>qv::SplashWindow</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Fonts:</source>
        <translation>Polices&#xa0;:</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>&amp;Recent pages:</source>
        <translation>Pages &amp;récentes&#xa0;:</translation>
    </message>
    <message>
        <source>Recent pages</source>
        <translation>Pages récentes</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>O&amp;uvrir</translation>
    </message>
    <message>
        <source>Open the recent page</source>
        <translation>Ouvrir la page récente</translation>
    </message>
    <message>
        <source>The installed fonts could not be read: %1</source>
        <translation>Les polices installées n&apos;ont pas pu être lues&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>qv::StartUpWizard</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Démarrage</translation>
    </message>
</context>
<context>
    <name>qv::TextBoxFieldDialog</name>
    <message>
        <source>Text Box Properties</source>
        <translation>Propriétés de la zone de texte</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Initial Value:</source>
        <translation>Valeur initiale&#xa0;:</translation>
    </message>
    <message>
        <source>Width in Characters:</source>
        <translation>Largeur en caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Password Field</source>
        <translation>Champ de mot de passe</translation>
    </message>
</context>
<context>
    <name>qv::TextDialog</name>
    <message>
        <source>Insert Text</source>
        <translation>Insérer du texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font advice</source>
        <translation>Conseil sur la police</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Co&amp;lour:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>You should use fonts that are common to most people&apos;s computers E.g. Arial, Times New Roman, Courier.</source>
        <translation>Utilisez des polices présentes sur la plupart des ordinateurs, par ex. Arial, Times New Roman, Courier.</translation>
    </message>
    <message>
        <source>The text to be changed could not be found in the HTML any more, so the page has not been changed.
It may have been altered by hand in the HTML box.</source>
        <translation>Le texte à modifier est introuvable dans le HTML&#xa0;; la page n&apos;a donc pas été modifiée.
Il a peut-être été changé à la main dans la zone HTML.</translation>
    </message>
</context>
<context>
    <name>qv::TextFiles</name>
    <message>
        <source>It is not a file (a device or a pipe stands there), so it was not read</source>
        <translation>Ce n&apos;est pas un fichier (un périphérique ou un tube s&apos;y trouve)&#xa0;; il n&apos;a donc pas été lu</translation>
    </message>
</context>
<context>
    <name>qv::TitleBackgroundDialog</name>
    <message>
        <source>Edit Title/Background</source>
        <translation>Modifier le titre et le fond</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Please select an image for the background</source>
        <translation>Veuillez choisir une image pour le fond</translation>
    </message>
    <message>
        <source>Please select a Sound File for the background</source>
        <translation>Veuillez choisir un fichier son pour le fond</translation>
    </message>
    <message>
        <source>Error: Can&apos;t open %1</source>
        <translation>Erreur&#xa0;: impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>qv::WebLinkCheck</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>No answer within %1</source>
        <translation>Aucune réponse en %1</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Serveur introuvable</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
</context>
<context>
    <name>qv::WindowPrompts</name>
    <message>
        <source>This is the first time Quorvin talks with %1. Its key&apos;s fingerprint is:
%2
Your web host can tell you whether this is its key. Trust this server from now on?</source>
        <translation>C&apos;est la première fois que Quorvin communique avec %1. L&apos;empreinte de sa clé est&#xa0;:
%2
Votre hébergeur peut vous dire si c&apos;est bien sa clé. Faire confiance à ce serveur désormais&#xa0;?</translation>
    </message>
    <message>
        <source>No authority vouches for the certificate of %1 (it names &quot;%2&quot;). Its fingerprint is:
%3
Trust this certificate only if your web host tells you it is theirs. Trust it from now on?</source>
        <translation>Aucune autorité ne garantit le certificat de %1 (il indique «&#xa0;%2&#xa0;»). Son empreinte est&#xa0;:
%3
Ne faites confiance à ce certificat que si votre hébergeur vous dit qu&apos;il est le sien. Lui faire confiance désormais&#xa0;?</translation>
    </message>
</context>
</TS>
