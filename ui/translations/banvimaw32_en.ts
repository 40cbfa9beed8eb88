<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Sv</name>
    <message>
        <source>&amp;arkiv</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>databiblioteket för programmets filer och inställningar</source>
        <translation>the data folder for the program&apos;s files and settings</translation>
    </message>
    <message>
        <source>&amp;importera</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;exportera</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;rutbeskrivningarna</source>
        <translation>&amp;Descriptions</translation>
    </message>
    <message>
        <source>&amp;kontrollerna</source>
        <translation>&amp;Controls</translation>
    </message>
    <message>
        <source>&amp;banorna</source>
        <translation>C&amp;ourses</translation>
    </message>
    <message>
        <source>&amp;IOF XML 3.0 (kontroller och banor)</source>
        <translation>&amp;IOF XML 3.0 (controls and courses)</translation>
    </message>
    <message>
        <source>&amp;filvård</source>
        <translation>File &amp;care</translation>
    </message>
    <message>
        <source>&amp;skapa nya</source>
        <translation>&amp;Create new</translation>
    </message>
    <message>
        <source>&amp;reparera</source>
        <translation>&amp;Repair</translation>
    </message>
    <message>
        <source>&amp;tävling...</source>
        <translation>E&amp;vent...</translation>
    </message>
    <message>
        <source>tävlingens namn och datum i rapporternas huvud</source>
        <translation>the event&apos;s name and date in the reports&apos; heading</translation>
    </message>
    <message>
        <source>&amp;avsluta</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;register</source>
        <translation>&amp;Registers</translation>
    </message>
    <message>
        <source>&amp;rutbeskrivningar</source>
        <translation>&amp;Descriptions</translation>
    </message>
    <message>
        <source>&amp;kontroller</source>
        <translation>&amp;Controls</translation>
    </message>
    <message>
        <source>&amp;banor</source>
        <translation>C&amp;ourses</translation>
    </message>
    <message>
        <source>&amp;visningar</source>
        <translation>&amp;Views</translation>
    </message>
    <message>
        <source>&amp;definitioner</source>
        <translation>&amp;Definitions</translation>
    </message>
    <message>
        <source>&amp;sammanställning</source>
        <translation>&amp;Summary</translation>
    </message>
    <message>
        <source>&amp;data och sökord</source>
        <translation>&amp;Data and search words</translation>
    </message>
    <message>
        <source>&amp;blankett</source>
        <translation>&amp;Blank form</translation>
    </message>
    <message>
        <source>ra&amp;pporter</source>
        <translation>Re&amp;ports</translation>
    </message>
    <message>
        <source>&amp;banor </source>
        <translation>C&amp;ourses </translation>
    </message>
    <message>
        <source>&amp;hjälp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;statistik mm</source>
        <translation>&amp;Statistics etc.</translation>
    </message>
    <message>
        <source>&amp;börja såhär</source>
        <translation>&amp;Getting started</translation>
    </message>
    <message>
        <source>&amp;hämta och installera data</source>
        <translation>&amp;Download and install data</translation>
    </message>
    <message>
        <source>banvima körs redan</source>
        <translation>banvima is already running</translation>
    </message>
    <message>
        <source>databibliotek</source>
        <translation>data folder</translation>
    </message>
    <message>
        <source>rapportinställningar</source>
        <translation>report settings</translation>
    </message>
    <message>
        <source>aktuell inställning för rapporter till skrivaren mm</source>
        <translation>current setting for reports to the printer etc.</translation>
    </message>
    <message>
        <source>etikettinställningar</source>
        <translation>label settings</translation>
    </message>
    <message>
        <source>aktuella inställningar för utskrifter av etiketter och giroblanketter</source>
        <translation>current settings for printing labels and giro forms</translation>
    </message>
    <message>
        <source>aktuella data</source>
        <translation>current data</translation>
    </message>
    <message>
        <source>aktuell datainformation</source>
        <translation>current data information</translation>
    </message>
    <message>
        <source>&amp;datadir</source>
        <translation>&amp;data dir</translation>
    </message>
    <message>
        <source>byt till mappen där datafilerna ska skapas eller finns</source>
        <translation>change to the folder where the data files are or are to be made</translation>
    </message>
    <message>
        <source>&amp;konfig</source>
        <translation>&amp;settings</translation>
    </message>
    <message>
        <source>konfigurera skrivare, fonter, etiketter mm</source>
        <translation>configure printers, fonts, labels etc.</translation>
    </message>
    <message>
        <source>&amp;editor</source>
        <translation>&amp;editor</translation>
    </message>
    <message>
        <source>starta en enkel texteditor för export och importfiler</source>
        <translation>start a simple text editor for export and import files</translation>
    </message>
    <message>
        <source>&amp;info</source>
        <translation>&amp;info</translation>
    </message>
    <message>
        <source>lite information </source>
        <translation>a little information </translation>
    </message>
    <message>
        <source>av&amp;sluta</source>
        <translation>&amp;quit</translation>
    </message>
    <message>
        <source>avluta programmet</source>
        <translation>quit the program</translation>
    </message>
    <message>
        <source>skala för fönsterstorlek 100 är normalskalan, omstart krävs för ändringen att utföras</source>
        <translation>scale of the window size, 100 is the normal scale; the change takes effect after a restart</translation>
    </message>
    <message>
        <source>gå till manual eller mer information</source>
        <translation>go to the manual or more information</translation>
    </message>
    <message>
        <source>&amp;xregister</source>
        <translation>&amp;Xregisters</translation>
    </message>
    <message>
        <source>register för etikett- och giro- utskrifter</source>
        <translation>registers for label and giro printing</translation>
    </message>
    <message>
        <source>&amp;plusgiro</source>
        <translation>&amp;plusgiro</translation>
    </message>
    <message>
        <source>blankett 2021.02</source>
        <translation>form 2021.02</translation>
    </message>
    <message>
        <source>p&amp;ostgiro</source>
        <translation>p&amp;ostgiro</translation>
    </message>
    <message>
        <source>blankett 2021.01</source>
        <translation>form 2021.01</translation>
    </message>
    <message>
        <source>&amp;bankgiro</source>
        <translation>&amp;bankgiro</translation>
    </message>
    <message>
        <source>&amp;etikettregister</source>
        <translation>&amp;label register</translation>
    </message>
    <message>
        <source>adress- och bildregister</source>
        <translation>address and picture register</translation>
    </message>
    <message>
        <source>manual: olvima</source>
        <translation>manual: olvima</translation>
    </message>
    <message>
        <source>&amp;avbryt</source>
        <translation>&amp;cancel</translation>
    </message>
    <message>
        <source>öppna bild</source>
        <translation>open picture</translation>
    </message>
    <message>
        <source>alla bilder (</source>
        <translation>all pictures (</translation>
    </message>
    <message>
        <source>alla filer (*)</source>
        <translation>all files (*)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Avbryt</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nej</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Försök igen</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorera</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>tävlingsadministration</source>
        <translation>event administration</translation>
    </message>
    <message>
        <source>banor och kontrollbeskrivningar</source>
        <translation>courses and control descriptions</translation>
    </message>
    <message>
        <source>etiketter</source>
        <translation>labels</translation>
    </message>
    <message>
        <source>adress- och bildetiketter</source>
        <translation>address and picture labels</translation>
    </message>
    <message>
        <source>plusgiro, postgiro och bankgiro</source>
        <translation>plusgiro, postgiro and bankgiro</translation>
    </message>
    <message>
        <source>ver </source>
        <translation>ver </translation>
    </message>
    <message>
        <source>byggd </source>
        <translation>built </translation>
    </message>
    <message>
        <source>vima</source>
        <translation>vima</translation>
    </message>
    <message>
        <source>klicka nånstans för att återvända</source>
        <translation>click anywhere to go back</translation>
    </message>
    <message>
        <source>program för orienteringsklubbar</source>
        <translation>programs for orienteering clubs</translation>
    </message>
    <message>
        <source>väljer biblioteket som  är öppnat</source>
        <translation>chooses the folder that is open</translation>
    </message>
    <message>
        <source>enheter och monterade volymer</source>
        <translation>drives and mounted volumes</translation>
    </message>
    <message>
        <source>mappar på den valda enheten</source>
        <translation>folders on the chosen drive</translation>
    </message>
    <message>
        <source>öppna den valda mappen</source>
        <translation>open the chosen folder</translation>
    </message>
    <message>
        <source>behåll mappen som var öppen</source>
        <translation>keep the folder that was open</translation>
    </message>
    <message>
        <source>tävling</source>
        <translation>event</translation>
    </message>
    <message>
        <source>tävlingens namn, i rapporternas huvud</source>
        <translation>the event&apos;s name, in the reports&apos; heading</translation>
    </message>
    <message>
        <source>åååå-mm-dd</source>
        <translation>yyyy-mm-dd</translation>
    </message>
    <message>
        <source>tävlingens första dag, åååå-mm-dd</source>
        <translation>the event&apos;s first day, yyyy-mm-dd</translation>
    </message>
    <message>
        <source>&amp;namn:</source>
        <translation>&amp;name:</translation>
    </message>
    <message>
        <source>&amp;datum:</source>
        <translation>&amp;date:</translation>
    </message>
    <message>
        <source>statistik</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Datafiler saknas/ ej i aktuellt bibliotek</source>
        <translation>Data files missing/ not in the current folder</translation>
    </message>
    <message>
        <source>Filerna öppna....</source>
        <translation>Files open....</translation>
    </message>
    <message>
        <source>Filerna stängda..</source>
        <translation>Files closed..</translation>
    </message>
    <message>
        <source>Printerutskriften klar..!</source>
        <translation>Printing done..!</translation>
    </message>
    <message>
        <source>Databas ej vald/ datafiler saknas!</source>
        <translation>No database chosen/ data files missing!</translation>
    </message>
    <message>
        <source>Befintliga datafiler kommer att förstöras. OK?</source>
        <translation>The existing data files will be destroyed. OK?</translation>
    </message>
    <message>
        <source>inte implementerat</source>
        <translation>not implemented</translation>
    </message>
    <message>
        <source>Aktiva datafiler</source>
        <translation>Active data files</translation>
    </message>
    <message>
        <source>&lt;Inaktiva datafiler&gt;</source>
        <translation>&lt;Inactive data files&gt;</translation>
    </message>
    <message>
        <source>Användarhandboken saknar sidan:</source>
        <translation>The user guide lacks the page:</translation>
    </message>
    <message>
        <source>Användarhandboken är inte installerad. Den söktes i:</source>
        <translation>The user guide is not installed. It was looked for in:</translation>
    </message>
    <message>
        <source>&amp;Alla</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Ingen</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Välj bana</source>
        <translation>Choose a course</translation>
    </message>
    <message>
        <source>välj filer</source>
        <translation>choose files</translation>
    </message>
    <message>
        <source>endast en förekomst tillåten</source>
        <translation>only one of these allowed</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>import/export</source>
        <translation>import/export</translation>
    </message>
    <message>
        <source>Alla filer (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>kolumner</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>storlek</source>
        <translation>size</translation>
    </message>
    <message>
        <source>topmarginal</source>
        <translation>top margin</translation>
    </message>
    <message>
        <source>vänstermarg</source>
        <translation>left margin</translation>
    </message>
    <message>
        <source>etiketthöjd</source>
        <translation>label height</translation>
    </message>
    <message>
        <source>etikettbredd</source>
        <translation>label width</translation>
    </message>
    <message>
        <source>raddelning</source>
        <translation>row pitch</translation>
    </message>
    <message>
        <source>kolumndeln</source>
        <translation>column pitch</translation>
    </message>
    <message>
        <source>antal rader</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>antal kolumn</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>antal kopior</source>
        <translation>copies</translation>
    </message>
    <message>
        <source>exportera</source>
        <translation>export</translation>
    </message>
    <message>
        <source>IOF XML 3.0 (*.xml);;Alla filer (*)</source>
        <translation>IOF XML 3.0 (*.xml);;All files (*)</translation>
    </message>
    <message>
        <source>import/export (*.txt);;Alla filer (*)</source>
        <translation>import/export (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>mappar med systemattribut syns tyvärr inte här, använd ovanstående textinmating</source>
        <translation>folders with system attributes are not shown here; type the folder in the field above</translation>
    </message>
    <message>
        <source>dubbelklicka för att lägga till en fil i listan, välj med ctrl och musklick och klicka på pilen för att lägga till i listan</source>
        <translation>double-click to add a file to the list, or choose with Ctrl and the mouse and click the arrow to add them</translation>
    </message>
    <message>
        <source>lägg till de valda filerna (Alt+höger)</source>
        <translation>add the chosen files (Alt+Right)</translation>
    </message>
    <message>
        <source>ta bort de valda ur listan (Alt+vänster)</source>
        <translation>remove the chosen ones from the list (Alt+Left)</translation>
    </message>
    <message>
        <source>töm listan (Alt+Skift+vänster)</source>
        <translation>empty the list (Alt+Shift+Left)</translation>
    </message>
    <message>
        <source>hem</source>
        <translation>home</translation>
    </message>
    <message>
        <source>dokument</source>
        <translation>documents</translation>
    </message>
    <message>
        <source>filsystem</source>
        <translation>file system</translation>
    </message>
    <message>
        <source>etikett</source>
        <translation>label</translation>
    </message>
    <message>
        <source>skriv in text för etiketten här, klicka på bildytan nedan för att ladda bild,</source>
        <translation>type the label&apos;s text here; click the picture area below to load a picture,</translation>
    </message>
    <message>
        <source>klicka för att välja bild för etikett</source>
        <translation>click to choose the label&apos;s picture</translation>
    </message>
    <message>
        <source>S&amp;kriv</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>skriv ut valda etiketter</source>
        <translation>print the chosen labels</translation>
    </message>
    <message>
        <source>kopior</source>
        <translation>copies</translation>
    </message>
    <message>
        <source>etikettegister</source>
        <translation>label register</translation>
    </message>
    <message>
        <source>plusgiroblankett</source>
        <translation>plusgiro form</translation>
    </message>
    <message>
        <source>&amp;till plusgirokonto</source>
        <translation>&amp;to plusgiro account</translation>
    </message>
    <message>
        <source>postgiroblankett</source>
        <translation>postgiro form</translation>
    </message>
    <message>
        <source>&amp;till postgirokonto</source>
        <translation>&amp;to postgiro account</translation>
    </message>
    <message>
        <source>&amp;till bankgironummer</source>
        <translation>&amp;to bankgiro number</translation>
    </message>
    <message>
        <source>fyll i en bankgirotalong och skriv ut enligt etikettinställningarna</source>
        <translation>fill in a bankgiro slip and print it by the label settings</translation>
    </message>
    <message>
        <source>&amp;kopior</source>
        <translation>&amp;copies</translation>
    </message>
    <message>
        <source>&amp;utskrift</source>
        <translation>&amp;print</translation>
    </message>
    <message>
        <source>utskrift av akutell postgiroblankett till vald skrivare enligt antal kopior</source>
        <translation>print the current giro form to the chosen printer, as many copies as set</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;ok</translation>
    </message>
    <message>
        <source>spara aktuell blankett i  registret och återvänd</source>
        <translation>save the current form in the register and go back</translation>
    </message>
    <message>
        <source>a&amp;vbryt</source>
        <translation>c&amp;ancel</translation>
    </message>
    <message>
        <source>ange ev. littera för att skilja på flera blanketter med samma betalningsmottagare</source>
        <translation>an optional identifier to tell apart several forms with the same recipient</translation>
    </message>
    <message>
        <source>ange eventuell summa att betala i hela kronor</source>
        <translation>the amount to pay, if any, in whole kronor</translation>
    </message>
    <message>
        <source>&amp;meddelande</source>
        <translation>&amp;message</translation>
    </message>
    <message>
        <source>&amp;inbetalare (namn och adress)</source>
        <translation>pa&amp;yer (name and address)</translation>
    </message>
    <message>
        <source>&amp;betalningsmottagare</source>
        <translation>&amp;recipient</translation>
    </message>
    <message>
        <source>&amp;littera</source>
        <translation>&amp;identifier</translation>
    </message>
    <message>
        <source>&amp;referens</source>
        <translation>r&amp;eference</translation>
    </message>
    <message>
        <source>&amp;eget konto</source>
        <translation>o&amp;wn account</translation>
    </message>
    <message>
        <source>&amp;att betala (kr)</source>
        <translation>amount to pay (&amp;kr)</translation>
    </message>
    <message>
        <source>giroregister</source>
        <translation>giro register</translation>
    </message>
    <message>
        <source>bana nummer</source>
        <translation>course number</translation>
    </message>
    <message>
        <source>spara bana</source>
        <translation>save course</translation>
    </message>
    <message>
        <source>Förhandsgranskning – </source>
        <translation>Preview – </translation>
    </message>
    <message>
        <source>◀ &amp;Föregående</source>
        <translation>◀ &amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Nästa ▶</source>
        <translation>&amp;Next ▶</translation>
    </message>
    <message>
        <source>Fö&amp;rstora</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>För&amp;minska</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Hel sida</source>
        <translation>&amp;Whole page</translation>
    </message>
    <message>
        <source>&amp;En sida</source>
        <translation>&amp;Single page</translation>
    </message>
    <message>
        <source>Sida &amp;vid sida</source>
        <translation>Si&amp;de by side</translation>
    </message>
    <message>
        <source>&amp;Skriv ut</source>
        <translation>P&amp;rint</translation>
    </message>
    <message>
        <source>S&amp;para som PDF...</source>
        <translation>Save as PD&amp;F...</translation>
    </message>
    <message>
        <source>Sida %1 av %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Förhandsgranskning</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Spara som PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>skrivare</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>s&amp;tor</source>
        <translation>&amp;large</translation>
    </message>
    <message>
        <source>&amp;mellan</source>
        <translation>&amp;medium</translation>
    </message>
    <message>
        <source>&amp;liten</source>
        <translation>&amp;small</translation>
    </message>
    <message>
        <source>inställningar</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>rapporter</source>
        <translation>reports</translation>
    </message>
    <message>
        <source>datornnamn</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>utskriftsfonter</source>
        <translation>printing fonts</translation>
    </message>
    <message>
        <source>namn</source>
        <translation>name</translation>
    </message>
    <message>
        <source>fottext</source>
        <translation>footer</translation>
    </message>
    <message>
        <source>&amp;utskriftsformat</source>
        <translation>print &amp;format</translation>
    </message>
    <message>
        <source>&amp;skrivare</source>
        <translation>&amp;printer</translation>
    </message>
    <message>
        <source>skrivarval</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>bild%1</source>
        <translation>picture%1</translation>
    </message>
    <message>
        <source>klicka för att välja bildfil</source>
        <translation>click to choose a picture file</translation>
    </message>
    <message>
        <source>a&amp;ktiv</source>
        <translation>&amp;active</translation>
    </message>
    <message>
        <source>banblankett (IOF)</source>
        <translation>course sheet (IOF)</translation>
    </message>
    <message>
        <source>t&amp;jock linje efter var tredje kontroll</source>
        <translation>&amp;thick line after every third control</translation>
    </message>
    <message>
        <source>stigning &amp;bredvid längden</source>
        <translation>climb &amp;beside the length</translation>
    </message>
    <message>
        <source>län&amp;gden i kilometer (2.4 km)</source>
        <translation>length in &amp;kilometres (2.4 km)</translation>
    </message>
    <message>
        <source>symboler</source>
        <translation>symbols</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>symboler och text</source>
        <translation>symbols and text</translation>
    </message>
    <message>
        <source>banblankettens rutor, beskrivningen i ord, eller båda</source>
        <translation>the course sheet&apos;s boxes, the description in words, or both</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>engelska</source>
        <translation>English</translation>
    </message>
    <message>
        <source>språket i beskrivningen i ord</source>
        <translation>the language of the description in words</translation>
    </message>
    <message>
        <source>&amp;utskriftformat</source>
        <translation>print &amp;format</translation>
    </message>
    <message>
        <source>etikettark (längder i tiondels millimeter)</source>
        <translation>label sheet (lengths in tenths of a millimetre)</translation>
    </message>
    <message>
        <source>rapport</source>
        <translation>report</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>  sida:</source>
        <translation>  page:</translation>
    </message>
    <message>
        <source>  antal:</source>
        <translation>  count:</translation>
    </message>
    <message>
        <source>bana</source>
        <translation>course</translation>
    </message>
    <message>
        <source>banans beteckning </source>
        <translation>the course&apos;s name </translation>
    </message>
    <message>
        <source>banan längd i meter</source>
        <translation>the course&apos;s length in metres</translation>
    </message>
    <message>
        <source>banans information, kontrollnummer</source>
        <translation>the course&apos;s controls, by number</translation>
    </message>
    <message>
        <source>nr</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>code</translation>
    </message>
    <message>
        <source>bana beteckning</source>
        <translation>course name</translation>
    </message>
    <message>
        <source>banlängd (m)</source>
        <translation>length (m)</translation>
    </message>
    <message>
        <source>kontroller</source>
        <translation>controls</translation>
    </message>
    <message>
        <source>banor</source>
        <translation>courses</translation>
    </message>
    <message>
        <source>klicka för att sätta eller ta bort en punkt, dra för flera</source>
        <translation>click to set or clear a dot, drag for several</translation>
    </message>
    <message>
        <source>välj</source>
        <translation>choose</translation>
    </message>
    <message>
        <source>väljer alla respektive ingen</source>
        <translation>chooses all or none</translation>
    </message>
    <message>
        <source>Av&amp;bryt</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>avbryt utan att fortsätta</source>
        <translation>cancel without going on</translation>
    </message>
    <message>
        <source>dubbelklicka för att ändra vald registerpost</source>
        <translation>double-click to change the chosen entry</translation>
    </message>
    <message>
        <source>&amp;Ny</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>lägg in en ny registerpost</source>
        <translation>add a new entry</translation>
    </message>
    <message>
        <source>&amp;Ändra</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>ändra den valda  registerposten</source>
        <translation>change the chosen entry</translation>
    </message>
    <message>
        <source>&amp;Radera</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>radera den valda registerposten</source>
        <translation>delete the chosen entry</translation>
    </message>
    <message>
        <source>&amp;Stäng</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>stäng och återgå</source>
        <translation>close and go back</translation>
    </message>
    <message>
        <source>kontroll</source>
        <translation>control</translation>
    </message>
    <message>
        <source>kontrollens definition</source>
        <translation>the control&apos;s definition</translation>
    </message>
    <message>
        <source>kontrollkodens kodsiffra</source>
        <translation>the control&apos;s code</translation>
    </message>
    <message>
        <source>skriv in kontrollens rutbeskrvning i rutorna då rutan ska definieras</source>
        <translation>type the control&apos;s description into the boxes that are to be defined</translation>
    </message>
    <message>
        <source>KodNr</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>&amp;Symbol... (F4)</source>
        <translation>&amp;Symbol... (F4)</translation>
    </message>
    <message>
        <source>välj den markerade rutans symbol bland bilderna</source>
        <translation>choose the marked box&apos;s symbol among the pictures</translation>
    </message>
    <message>
        <source>Kontrollkod</source>
        <translation>Control code</translation>
    </message>
    <message>
        <source>bild från fil: </source>
        <translation>picture from file: </translation>
    </message>
    <message>
        <source>hur mörk en del av bilden ska vara för att bli en punkt</source>
        <translation>how dark a part of the picture must be to become a dot</translation>
    </message>
    <message>
        <source>&amp;Tröskel (ljus – mörk)</source>
        <translation>&amp;Threshold (light – dark)</translation>
    </message>
    <message>
        <source>rutbeskrivning</source>
        <translation>description</translation>
    </message>
    <message>
        <source>rutbeskrivningens sökord, text, ruta och bild</source>
        <translation>the description&apos;s search word, text, box and picture</translation>
    </message>
    <message>
        <source>sökordet som kontrollernas rutor anger</source>
        <translation>the search word the controls&apos; boxes give</translation>
    </message>
    <message>
        <source>vad symbolen betyder</source>
        <translation>what the symbol means</translation>
    </message>
    <message>
        <source>rutan (kolumnen) där symbolen hör hemma</source>
        <translation>the box (column) the symbol belongs in</translation>
    </message>
    <message>
        <source>ingen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>bilden så stor som på blanketten</source>
        <translation>the picture as large as on the sheet</translation>
    </message>
    <message>
        <source>&amp;Töm</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>ta bort alla punkter</source>
        <translation>clear every dot</translation>
    </message>
    <message>
        <source>&amp;Invertera</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>vänd varje punkt</source>
        <translation>flip every dot</translation>
    </message>
    <message>
        <source>flytta bilden en punkt åt vänster</source>
        <translation>move the picture one dot left</translation>
    </message>
    <message>
        <source>flytta bilden en punkt åt höger</source>
        <translation>move the picture one dot right</translation>
    </message>
    <message>
        <source>flytta bilden en punkt uppåt</source>
        <translation>move the picture one dot up</translation>
    </message>
    <message>
        <source>flytta bilden en punkt nedåt</source>
        <translation>move the picture one dot down</translation>
    </message>
    <message>
        <source>&amp;Hämta bild...</source>
        <translation>&amp;Get picture...</translation>
    </message>
    <message>
        <source>ta bilden från en PNG-, JPEG- eller SVG-fil</source>
        <translation>take the picture from a PNG, JPEG or SVG file</translation>
    </message>
    <message>
        <source>&amp;Sökord</source>
        <translation>&amp;Search word</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Ruta</source>
        <translation>&amp;Box</translation>
    </message>
    <message>
        <source>På blanketten:</source>
        <translation>On the sheet:</translation>
    </message>
    <message>
        <source>Hämta bild</source>
        <translation>Get picture</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG);;Alla filer (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG);;All files (*)</translation>
    </message>
    <message>
        <source>Filen kan inte läsas som en bild: </source>
        <translation>The file cannot be read as a picture: </translation>
    </message>
    <message>
        <source>rutbeskrivningar</source>
        <translation>descriptions</translation>
    </message>
    <message>
        <source>sök bland sökord och texter</source>
        <translation>search the search words and texts</translation>
    </message>
    <message>
        <source>visar de rutbeskrivningar vars sökord eller text innehåller det du skriver</source>
        <translation>shows the descriptions whose search word or text holds what you type</translation>
    </message>
    <message>
        <source>välj symbol för ruta </source>
        <translation>choose the symbol for box </translation>
    </message>
    <message>
        <source>skriv en del av ett sökord eller en text</source>
        <translation>type part of a search word or a text</translation>
    </message>
    <message>
        <source>visar symbolerna vars sökord eller text innehåller det du skriver</source>
        <translation>shows the symbols whose search word or text holds what you type</translation>
    </message>
    <message>
        <source>dubbelklicka eller tryck Retur för att välja</source>
        <translation>double-click or press Return to choose</translation>
    </message>
    <message>
        <source>&amp;Sök</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>fönstrens språk byts vid nästa start</source>
        <translation>the windows&apos; language changes at the next start</translation>
    </message>
    <message>
        <source>som systemet</source>
        <translation>as the system</translation>
    </message>
    <message>
        <source>fönstrens språk, från nästa start</source>
        <translation>the windows&apos; language, from the next start</translation>
    </message>
    <message>
        <source>sp&amp;råk</source>
        <translation>lan&amp;guage</translation>
    </message>
    <message>
        <source>meddelande</source>
        <translation>message</translation>
    </message>
    <message>
        <source>importproblem</source>
        <translation>import problems</translation>
    </message>
    <message>
        <source>fil</source>
        <translation>file</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>line</translation>
    </message>
    <message>
        <source>orsak</source>
        <translation>reason</translation>
    </message>
    <message>
        <source>visa &amp;loggen</source>
        <translation>show the lo&amp;g</translation>
    </message>
    <message>
        <source>loggen skrevs ut på skrivaren, ingen fil finns</source>
        <translation>the log was printed on the printer; there is no file</translation>
    </message>
    <message>
        <source>skrivarna i datorn; PDF skriver en fil, Förhandsgranskning visar utskriften på skärmen</source>
        <translation>the computer&apos;s printers; PDF writes a file, Förhandsgranskning (the preview, by its Swedish name in both languages) shows the printout on the screen</translation>
    </message>
    <message>
        <source>riktning</source>
        <translation>orientation</translation>
    </message>
    <message>
        <source>s&amp;tående</source>
        <translation>por&amp;trait</translation>
    </message>
    <message>
        <source>&amp;liggande</source>
        <translation>&amp;landscape</translation>
    </message>
    <message>
        <source>&amp;egenskaper...</source>
        <translation>prope&amp;rties...</translation>
    </message>
    <message>
        <source>skrivarens egen dialog, för drivrutinens val</source>
        <translation>the printer&apos;s own dialog, for the driver&apos;s choices</translation>
    </message>
    <message>
        <source>&amp;papper</source>
        <translation>p&amp;aper</translation>
    </message>
    <message>
        <source>%1 problem vid importen</source>
        <translation>%1 problem(s) in the import</translation>
    </message>
    <message>
        <source>Välj kontroll(er)</source>
        <translation>Choose control(s)</translation>
    </message>
    <message>
        <source>Välj ban(a)(or)</source>
        <translation>Choose course(s)</translation>
    </message>
    <message>
        <source>Välj rutbeskrivning(ar)</source>
        <translation>Choose description(s)</translation>
    </message>
    <message>
        <source>Välj bibliotek</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>kopierar</source>
        <translation>copying</translation>
    </message>
    <message>
        <source>av totalt</source>
        <translation>of total</translation>
    </message>
    <message>
        <source>   (möjlighet att spara bild på fil vid stängning)</source>
        <translation>   (the picture can be saved to a file on closing)</translation>
    </message>
    <message>
        <source>utskrifter på engelska</source>
        <translation>printing in English</translation>
    </message>
    <message>
        <source>utskrifter på svenska</source>
        <translation>printing in Swedish</translation>
    </message>
    <message>
        <source>disken är full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>diskkvoten är slut</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>behörighet saknas</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>skrivskyddat medium</source>
        <translation>write-protected medium</translation>
    </message>
    <message>
        <source>mappen finns inte</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>filen blir för stor</source>
        <translation>the file grows too large</translation>
    </message>
    <message>
        <source>namnet är en mapp</source>
        <translation>the name is a folder</translation>
    </message>
    <message>
        <source>Kan ej skapa vald skrivare enligt inställningar</source>
        <translation>Cannot set up the chosen printer as the setting says</translation>
    </message>
    <message>
        <source>Kan ej finna textinformation om denna font!</source>
        <translation>Cannot find the text metrics of this font!</translation>
    </message>
    <message>
        <source>Marginalerna i inställningen är större än sidan</source>
        <translation>The setting&apos;s margins are larger than the page</translation>
    </message>
    <message>
        <source>Initierar</source>
        <translation>Preparing</translation>
    </message>
    <message>
        <source>Utskriften får inte plats på bredden. För stor skala!</source>
        <translation>The printout does not fit across. Too large a scale!</translation>
    </message>
    <message>
        <source>Banorna får inte plats på sidans höjd. De skrivs i mindre skala!</source>
        <translation>The courses do not fit the page&apos;s height. They are printed at a smaller scale!</translation>
    </message>
    <message>
        <source>Minnet för litet för banutskrift!</source>
        <translation>Too little memory to print courses!</translation>
    </message>
    <message>
        <source>För lite minne för rutbeskrivningarna!</source>
        <translation>Too little memory for the descriptions!</translation>
    </message>
    <message>
        <source>Logglistan kunde inte skrivas ut</source>
        <translation>The log could not be printed</translation>
    </message>
    <message>
        <source>Error! Kan ej finna default skrivare.</source>
        <translation>Error! Cannot find the default printer.</translation>
    </message>
    <message>
        <source>en annan etikett har redan samma första rad (30 tecken)</source>
        <translation>another label has the same first line (30 characters) already</translation>
    </message>
    <message>
        <source>fel på gironummer</source>
        <translation>wrong giro number</translation>
    </message>
    <message>
        <source>fel med girofilerna</source>
        <translation>fault in the giro files</translation>
    </message>
    <message>
        <source>Etiketterna ryms inte på sidan enligt etikettinställningen</source>
        <translation>The labels do not fit the page as the label setting has them</translation>
    </message>
    <message>
        <source>Antal kopior:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Inget e-postprogram kunde startas. Skriv för hand till:</source>
        <translation>No e-mail program could be started. Write by hand to:</translation>
    </message>
    <message>
        <source>Ingen webbläsare kunde startas. Öppna filen för hand:</source>
        <translation>No web browser could be started. Open the file by hand:</translation>
    </message>
    <message>
        <source>Ingen webbläsare kunde startas. Öppna adressen för hand:</source>
        <translation>No web browser could be started. Open the address by hand:</translation>
    </message>
    <message>
        <source>utskri&amp;ft</source>
        <translation>p&amp;rinting</translation>
    </message>
    <message>
        <source>språket i det som skrivs ut (rubriker, sidfötter, importloggen); registrens data skrivs som de är</source>
        <translation>the language of what is printed (headings, footers, the import log); the registers&apos; data print as they are</translation>
    </message>
    <message>
        <source>kan ej spara språkvalet i &quot;%1&quot;: %2</source>
        <translation>cannot keep the language choice in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Datumet &quot;%1&quot; är inget datum åååå-mm-dd (1970 till 2209)</source>
        <translation>The date &quot;%1&quot; is no date yyyy-mm-dd (1970 to 2209)</translation>
    </message>
    <message>
        <source>fel med Etikettfilerna</source>
        <translation>fault in the label files</translation>
    </message>
    <message>
        <source>Exporterade %1 poster till %2</source>
        <translation>Exported %1 records to %2</translation>
    </message>
    <message>
        <source>Dessa poster har tecken som formatet inte bär och läses inte tillbaka lika: %1</source>
        <translation>These records have characters the format does not carry and do not read back the same: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; är ingen bild som programmet kan läsa</source>
        <translation>&quot;%1&quot; is no picture the program can read</translation>
    </message>
    <message>
        <source>filens namn är längre än %1 tecken</source>
        <translation>the file&apos;s name is longer than %1 characters</translation>
    </message>
</context>
</TS>
