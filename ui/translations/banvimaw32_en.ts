<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Sv</name>
    <message>
        <source>&amp;arkiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>databiblioteket för programmets filer och inställningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;importera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;exportera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;rutbeskrivningarna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;kontrollerna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;banorna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;IOF XML 3.0 (kontroller och banor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;filvård</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;skapa nya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;reparera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;tävling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tävlingens namn och datum i rapporternas huvud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;avsluta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;rutbeskrivningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;kontroller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;banor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;visningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;definitioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;sammanställning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;data och sökord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;blankett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ra&amp;pporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;banor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;hjälp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;statistik mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;börja såhär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;hämta och installera data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banvima körs redan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>databibliotek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rapportinställningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuell inställning för rapporter till skrivaren mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etikettinställningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuella inställningar för utskrifter av etiketter och giroblanketter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuella data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuell datainformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;datadir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byt till mappen där datafilerna ska skapas eller finns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;konfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konfigurera skrivare, fonter, etiketter mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starta en enkel texteditor för export och importfiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lite information </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>av&amp;sluta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avluta programmet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skala för fönsterstorlek 100 är normalskalan, omstart krävs för ändringen att utföras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gå till manual eller mer information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;xregister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>register för etikett- och giro- utskrifter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;plusgiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blankett 2021.02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p&amp;ostgiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blankett 2021.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;bankgiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;etikettregister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adress- och bildregister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual: olvima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;avbryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>öppna bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla bilder (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla filer (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Försök igen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignorera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tävlingsadministration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banor och kontrollbeskrivningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etiketter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adress- och bildetiketter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plusgiro, postgiro och bankgiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ver </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byggd </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klicka nånstans för att återvända</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program för orienteringsklubbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>väljer biblioteket som  är öppnat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enheter och monterade volymer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mappar på den valda enheten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>öppna den valda mappen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>behåll mappen som var öppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tävling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tävlingens namn, i rapporternas huvud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>åååå-mm-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tävlingens första dag, åååå-mm-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;namn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datafiler saknas/ ej i aktuellt bibliotek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filerna öppna....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filerna stängda..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printerutskriften klar..!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databas ej vald/ datafiler saknas!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befintliga datafiler kommer att förstöras. OK?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inte implementerat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiva datafiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Inaktiva datafiler&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Användarhandboken saknar sidan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Användarhandboken är inte installerad. Den söktes i:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ingen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Välj bana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>välj filer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>endast en förekomst tillåten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import/export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alla filer (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kolumner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>storlek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>topmarginal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vänstermarg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etiketthöjd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etikettbredd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raddelning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kolumndeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antal rader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antal kolumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antal kopior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exportera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOF XML 3.0 (*.xml);;Alla filer (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import/export (*.txt);;Alla filer (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mappar med systemattribut syns tyvärr inte här, använd ovanstående textinmating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dubbelklicka för att lägga till en fil i listan, välj med ctrl och musklick och klicka på pilen för att lägga till i listan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lägg till de valda filerna (Alt+höger)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ta bort de valda ur listan (Alt+vänster)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>töm listan (Alt+Skift+vänster)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etikett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skriv in text för etiketten här, klicka på bildytan nedan för att ladda bild,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klicka för att välja bild för etikett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;kriv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skriv ut valda etiketter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kopior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etikettegister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plusgiroblankett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;till plusgirokonto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>postgiroblankett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;till postgirokonto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;till bankgironummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fyll i en bankgirotalong och skriv ut enligt etikettinställningarna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;kopior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;utskrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>utskrift av akutell postgiroblankett till vald skrivare enligt antal kopior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spara aktuell blankett i  registret och återvänd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&amp;vbryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ange ev. littera för att skilja på flera blanketter med samma betalningsmottagare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ange eventuell summa att betala i hela kronor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;meddelande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;inbetalare (namn och adress)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;betalningsmottagare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;littera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;referens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;eget konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;att betala (kr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>giroregister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bana nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spara bana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Förhandsgranskning – </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ &amp;Föregående</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nästa ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fö&amp;rstora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>För&amp;minska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hel sida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;En sida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sida &amp;vid sida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skriv ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;para som PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sida %1 av %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Förhandsgranskning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spara som PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visa utskrifterna i förhandsgranskning i stället</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skrivare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s&amp;tor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;mellan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;liten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inställningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rapporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>datornnamn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>utskriftsfonter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>namn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fottext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;utskriftsformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;skrivare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skrivarval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bild%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klicka för att välja bildfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&amp;ktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banblankett (IOF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t&amp;jock linje efter var tredje kontroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stigning &amp;bredvid längden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>län&amp;gden i kilometer (2.4 km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symboler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symboler och text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banblankettens rutor, beskrivningen i ord, eller båda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>svenska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engelska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>språket i beskrivningen i ord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;utskriftformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etikettark (längder i tiondels millimeter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rapport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  sida:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  antal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banans beteckning </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banan längd i meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banans information, kontrollnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bana beteckning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banlängd (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontroller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klicka för att sätta eller ta bort en punkt, dra för flera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>välj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>väljer alla respektive ingen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Av&amp;bryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avbryt utan att fortsätta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dubbelklicka för att ändra vald registerpost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lägg in en ny registerpost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ändra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ändra den valda  registerposten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radera den valda registerposten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stäng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stäng och återgå</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrollens definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrollkodens kodsiffra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skriv in kontrollens rutbeskrvning i rutorna då rutan ska definieras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KodNr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Symbol... (F4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>välj den markerade rutans symbol bland bilderna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrollkod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bild från fil: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hur mörk en del av bilden ska vara för att bli en punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tröskel (ljus – mörk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rutbeskrivning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rutbeskrivningens sökord, text, ruta och bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sökordet som kontrollernas rutor anger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vad symbolen betyder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rutan (kolumnen) där symbolen hör hemma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ingen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bilden så stor som på blanketten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Töm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ta bort alla punkter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invertera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vänd varje punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flytta bilden en punkt åt vänster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flytta bilden en punkt åt höger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flytta bilden en punkt uppåt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flytta bilden en punkt nedåt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hämta bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ta bilden från en PNG-, JPEG- eller SVG-fil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sökord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>På blanketten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hämta bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG);;Alla filer (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filen kan inte läsas som en bild: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rutbeskrivningar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sök bland sökord och texter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visar de rutbeskrivningar vars sökord eller text innehåller det du skriver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>välj symbol för ruta </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skriv en del av ett sökord eller en text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visar symbolerna vars sökord eller text innehåller det du skriver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dubbelklicka eller tryck Retur för att välja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sök</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
