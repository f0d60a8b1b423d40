<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Errors</name>
    <message>
        <source>Errore: </source>
        <translation>Error: </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Parameters (the window&apos;s fields, same syntax, checks and messages):</source>
        <translation>Parameters (the window&apos;s fields, same syntax, checks and messages):</translation>
    </message>
    <message>
        <source>Parameters (the fields&apos; texts, checked as the start button checks them):</source>
        <translation>Parameters (the fields&apos; texts, checked as the start button checks them):</translation>
    </message>
    <message>
        <source>angular frequency (default 5654866777)</source>
        <translation>angular frequency (default 5654866777)</translation>
    </message>
    <message>
        <source>wave number (default: derived from omega)</source>
        <translation>wave number (default: derived from omega)</translation>
    </message>
    <message>
        <source>level constants separated by &apos;/&apos; (default -10/-8/-3/-1/1/3/8/10)</source>
        <translation>level constants separated by &apos;/&apos; (default -10/-8/-3/-1/1/3/8/10)</translation>
    </message>
    <message>
        <source>time step (default: derived from omega)</source>
        <translation>time step (default: derived from omega)</translation>
    </message>
    <message>
        <source>largest radius (default 0.5)</source>
        <translation>largest radius (default 0.5)</translation>
    </message>
    <message>
        <source>grid spacing (default 0.125)</source>
        <translation>grid spacing (default 0.125)</translation>
    </message>
    <message>
        <source>read the six texts from a parameter file (at most 4 MiB); options
above override it</source>
        <translation>read the six texts from a parameter file (at most 4 MiB); options
above override it</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>the picture&apos;s colours: classic (default) or projector</source>
        <translation>the picture&apos;s colours: classic (default) or projector</translation>
    </message>
    <message>
        <source>language of the texts: it or en (default: the locale&apos;s)</source>
        <translation>language of the texts: it or en (default: the locale&apos;s)</translation>
    </message>
    <message>
        <source>start the animation at once</source>
        <translation>start the animation at once</translation>
    </message>
    <message>
        <source>show the picture in the presentation view</source>
        <translation>show the picture in the presentation view</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>number of frames, at most 100000 (default 16, one period at the
defaults); a frame whose time lies beyond the single-precision
range ends the run with &quot;Errore: Floating point overflow&quot; (exit 2)</source>
        <translation>number of frames, at most 100000 (default 16, one period at the
defaults); a frame whose time lies beyond the single-precision
range ends the run with &quot;Error: Floating point overflow&quot; (exit 2)</translation>
    </message>
    <message>
        <source>picture size in pixels (default 400x400)</source>
        <translation>picture size in pixels (default 400x400)</translation>
    </message>
    <message>
        <source>frames drawn at once, from 1 to the number of cores (default: one
per core, at most 8, and no more than keep the memory they hold
under a quarter of physical memory)</source>
        <translation>frames drawn at once, from 1 to the number of cores (default: one
per core, at most 8, and no more than keep the memory they hold
under a quarter of physical memory)</translation>
    </message>
    <message>
        <source>Outputs (any combination; with none, the time per frame is printed):</source>
        <translation>Outputs (any combination; with none, the time per frame is printed):</translation>
    </message>
    <message>
        <source>one PNG per frame, DIR/frame-0000.png ...</source>
        <translation>one PNG per frame, DIR/frame-0000.png ...</translation>
    </message>
    <message>
        <source>an animated GIF that loops</source>
        <translation>an animated GIF that loops</translation>
    </message>
    <message>
        <source>GIF frames per second (default 25)</source>
        <translation>GIF frames per second (default 25)</translation>
    </message>
    <message>
        <source>every point of every list: frame,t,slot,C,bank,index,x,y</source>
        <translation>every point of every list: frame,t,slot,C,bank,index,x,y</translation>
    </message>
    <message>
        <source>No two outputs may name the same file, however spelt, nor may the GIF or the CSV be
one of the PNG frames the run writes (exit 2). A GIF or CSV name that is a link
replaces the file the link leads to.
The GIF and the CSV are written to a hidden temporary file beside them (.NAME.XXXXXX)
and take their names only when the whole run has succeeded; a failed run, or one ended
by SIGINT or SIGTERM, removes them and leaves an older file of that name untouched.
Each PNG frame appears only when complete; the frames written before a failure or a
signal stay.</source>
        <translation>No two outputs may name the same file, however spelt, nor may the GIF or the CSV be
one of the PNG frames the run writes (exit 2). A GIF or CSV name that is a link
replaces the file the link leads to.
The GIF and the CSV are written to a hidden temporary file beside them (.NAME.XXXXXX)
and take their names only when the whole run has succeeded; a failed run, or one ended
by SIGINT or SIGTERM, removes them and leaves an older file of that name untouched.
Each PNG frame appears only when complete; the frames written before a failure or a
signal stay.</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>this text</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>the program&apos;s version</translation>
    </message>
    <message>
        <source>the field lines&apos; thickness in pixels, 1 to 16 (default 1)</source>
        <translation>the field lines&apos; thickness in pixels, 1 to 16 (default 1)</translation>
    </message>
    <message>
        <source>the field at the point X,Y (the picture&apos;s units, x right and y up
from the dipole), drawn as an arrow with its value; repeatable</source>
        <translation>the field at the point X,Y (the picture&apos;s units, x right and y up
from the dipole), drawn as an arrow with its value; repeatable</translation>
    </message>
    <message>
        <source>overlays, a comma list of wavelength, zones, time, pattern,
magnetic, energy and chart (default none)</source>
        <translation>overlays, a comma list of wavelength, zones, time, pattern,
magnetic, energy and chart (default none)</translation>
    </message>
    <message>
        <source>the field at each --probe: frame,t,x,y,Er,Etheta,Ex,Ey,cB,Sx,Sy
(cB the value of c·B_φ, S the Poynting vector; nan on a conductor,
inf beyond the single-precision range)</source>
        <translation>the field at each --probe: frame,t,x,y,Er,Etheta,Ex,Ey,cB,Sx,Sy
(cB the value of c·B_φ, S the Poynting vector; nan on a conductor,
inf beyond the single-precision range)</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>what radiates: dipole (the Hertzian dipole, default), antenna (a
centre-fed wire) or array (equal elements along the axis)</source>
        <translation>what radiates: dipole (the Hertzian dipole, default), antenna (a
centre-fed wire) or array (equal elements along the axis)</translation>
    </message>
    <message>
        <source>the antenna&apos;s length in wavelengths, 0.05 to 3 (default 0.5)</source>
        <translation>the antenna&apos;s length in wavelengths, 0.05 to 3 (default 0.5)</translation>
    </message>
    <message>
        <source>the array&apos;s elements, 2 to 8 (default 2)</source>
        <translation>the array&apos;s elements, 2 to 8 (default 2)</translation>
    </message>
    <message>
        <source>the array&apos;s spacing in wavelengths, 0.05 to 2 (default 0.5); at
least the length for antennas</source>
        <translation>the array&apos;s spacing in wavelengths, 0.05 to 2 (default 0.5); at
least the length for antennas</translation>
    </message>
    <message>
        <source>the phase each element leads the one below by, in degrees,
-180 to 180 (default 0)</source>
        <translation>the phase each element leads the one below by, in degrees,
-180 to 180 (default 0)</translation>
    </message>
    <message>
        <source>the array&apos;s elements: dipole (default) or antenna (of --length)</source>
        <translation>the array&apos;s elements: dipole (default) or antenna (of --length)</translation>
    </message>
    <message>
        <source>trace the Hertzian dipole&apos;s lines as exact contours, smooth at any
size (the other sources&apos; lines always are)</source>
        <translation>trace the Hertzian dipole&apos;s lines as exact contours, smooth at any
size (the other sources&apos; lines always are)</translation>
    </message>
    <message>
        <source>draw the pattern overlay in decibels: 0 dB, its peak, at the rim
down to -30 dB and below at the centre (default: linear power)</source>
        <translation>draw the pattern overlay in decibels: 0 dB, its peak, at the rim
down to -30 dB and below at the centre (default: linear power)</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Errore nella frequenza inserita!</source>
        <translation>Error in the frequency entered!</translation>
    </message>
    <message>
        <source>Errore nel parametro k!</source>
        <translation>Error in parameter k!</translation>
    </message>
    <message>
        <source>Errore nel passo temporale!</source>
        <translation>Error in the time step!</translation>
    </message>
    <message>
        <source>Errore nel parametro c!</source>
        <translation>Error in parameter c!</translation>
    </message>
    <message>
        <source>Errore nel raggio massimo inserito!</source>
        <translation>Error in the maximum radius entered!</translation>
    </message>
    <message>
        <source>Errore nel passo raggio inserito!</source>
        <translation>Error in the radius step entered!</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>k = 0: nessuna onda</source>
        <translation>k = 0: no wave</translation>
    </message>
    <message>
        <source>ω = 0: nessun periodo</source>
        <translation>ω = 0: no period</translation>
    </message>
    <message>
        <source>%1: meno di un pixel</source>
        <translation>%1: less than a pixel</translation>
    </message>
    <message>
        <source>%1: oltre il disegno</source>
        <translation>%1: beyond the picture</translation>
    </message>
    <message>
        <source>vicino</source>
        <translation>near</translation>
    </message>
    <message>
        <source>radiazione</source>
        <translation>radiation</translation>
    </message>
    <message>
        <source>nessuna sonda</source>
        <translation>no probe</translation>
    </message>
    <message>
        <source>Sul conduttore:</source>
        <translation>On the conductor:</translation>
    </message>
    <message>
        <source>campo non definito</source>
        <translation>field undefined</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>Usage: vortelin-render [options]
Renders the field-line animation without a window.
</source>
        <translation>Usage: vortelin-render [options]
Renders the field-line animation without a window.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 done, 1 an output could not be written (standard output included),
2 bad input (also a parameter file that cannot be read or is over 4 MiB). Ended by
SIGINT or SIGTERM, the program cleans up and then ends by that signal.
</source>
        <translation>
Exit status: 0 done, 1 an output could not be written (standard output included),
2 bad input (also a parameter file that cannot be read or is over 4 MiB). Ended by
SIGINT or SIGTERM, the program cleans up and then ends by that signal.
</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Tavolozza sconosciuta: si accetta classic o projector.</source>
        <translation>Unknown palette: classic or projector is accepted.</translation>
    </message>
    <message>
        <source>Lingua sconosciuta: si accetta it o en.</source>
        <translation>Unknown language: it or en is accepted.</translation>
    </message>
    <message>
        <source>Valore di play non valido: si accetta 1, 0 o nessun valore.</source>
        <translation>Invalid value of play: 1, 0 or no value is accepted.</translation>
    </message>
    <message>
        <source>Valore di presentation non valido: si accetta 1, 0 o nessun valore.</source>
        <translation>Invalid value of presentation: 1, 0 or no value is accepted.</translation>
    </message>
    <message>
        <source>Sovrapposizione sconosciuta: si accetta un elenco tra wavelength, zones, time, pattern, magnetic, energy e chart, separati da virgole.</source>
        <translation>Unknown overlay: a comma list of wavelength, zones, time, pattern, magnetic, energy and chart is accepted.</translation>
    </message>
    <message>
        <source>Valore di exact non valido: si accetta 1, 0 o nessun valore.</source>
        <translation>Invalid value of exact: 1, 0 or no value is accepted.</translation>
    </message>
    <message>
        <source>Sorgente sconosciuta: si accetta dipole, antenna o array.</source>
        <translation>Unknown source: dipole, antenna or array is accepted.</translation>
    </message>
    <message>
        <source>Elemento sconosciuto: si accetta dipole o antenna.</source>
        <translation>Unknown element: dipole or antenna is accepted.</translation>
    </message>
    <message>
        <source>Lunghezza non valida: si accetta un numero da 0.05 a 3 (in lunghezze d&apos;onda).</source>
        <translation>Invalid length: a number from 0.05 to 3 (in wavelengths) is accepted.</translation>
    </message>
    <message>
        <source>Numero di elementi non valido: si accetta un numero intero da 2 a 8.</source>
        <translation>Invalid number of elements: a whole number from 2 to 8 is accepted.</translation>
    </message>
    <message>
        <source>Spaziatura non valida: si accetta un numero da 0.05 a 2 (in lunghezze d&apos;onda).</source>
        <translation>Invalid spacing: a number from 0.05 to 2 (in wavelengths) is accepted.</translation>
    </message>
    <message>
        <source>Fase non valida: si accetta un numero da -180 a 180 (in gradi).</source>
        <translation>Invalid phase: a number from -180 to 180 (in degrees) is accepted.</translation>
    </message>
    <message>
        <source>Antenne sovrapposte: la spaziatura deve essere almeno la lunghezza delle antenne.</source>
        <translation>Overlapping antennas: the spacing must be at least the antennas&apos; length.</translation>
    </message>
    <message>
        <source>Valore di db non valido: si accetta 1, 0 o nessun valore.</source>
        <translation>Invalid value of db: 1, 0 or no value is accepted.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Informazioni...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Programma realizzato per un corso universitario di elettromagnetismo, anno accademico 2026/2027.</source>
        <translation>A program made for a university course in electromagnetism, academic year 2026/2027.</translation>
    </message>
</context>
<context>
    <name>TAnimationExport</name>
    <message>
        <source>impossibile scrivere %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Animazione Vortelin</source>
        <translation>Vortelin Animation</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Frequenza operativa</source>
        <translation>Operating frequency</translation>
    </message>
    <message>
        <source>Costanti per la soluzione dell&apos;equazione.^Per inserire più costanti separarle con il carattere &quot;/&quot;.</source>
        <translation>Constants for the solution of the equation.^To enter several constants, separate them with the character &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Passo temporale per l&apos;animazione.^Tale passo viene aggiornato automaticamente ad 1/16 del periodo d&apos;onda se si modifica la frequenza.</source>
        <translation>Time step of the animation.^It is set automatically to 1/16 of the wave&apos;s period when the frequency is changed.</translation>
    </message>
    <message>
        <source>Massimo valore di r</source>
        <translation>Largest value of r</translation>
    </message>
    <message>
        <source>Passo idi visualizzazione suddivisioni per r</source>
        <translation>Spacing of the grid&apos;s circles in r</translation>
    </message>
    <message>
        <source>&amp;Procedi</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Valori di default</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>&amp;Salva parametri</source>
        <translation>Sa&amp;ve parameters</translation>
    </message>
    <message>
        <source>C&amp;arica parametri</source>
        <translation>&amp;Load parameters</translation>
    </message>
    <message>
        <source>&amp;Informazioni...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Salva animazione come GIF</source>
        <translation>Save animation as GIF</translation>
    </message>
    <message>
        <source>Salva i punti come CSV</source>
        <translation>Save points as CSV</translation>
    </message>
    <message>
        <source>Un periodo conta più di %1 fotogrammi. Quanti salvarne?</source>
        <translation>One period has more than %1 frames. How many should be saved?</translation>
    </message>
    <message>
        <source>Animazioni GIF (*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>animazione.gif</source>
        <translation>animation.gif</translation>
    </message>
    <message>
        <source>File CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>punti.csv</source>
        <translation>points.csv</translation>
    </message>
    <message>
        <source>Salvataggio di %1...</source>
        <translation>Saving %1...</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salva fotogramma come PNG...</source>
        <translation>Save frame as PNG...</translation>
    </message>
    <message>
        <source>Salva animazione come GIF...</source>
        <translation>Save animation as GIF...</translation>
    </message>
    <message>
        <source>Salva i punti come CSV...</source>
        <translation>Save points as CSV...</translation>
    </message>
    <message>
        <source>Copia fotogramma</source>
        <translation>Copy frame</translation>
    </message>
    <message>
        <source>Avanza di un fotogramma</source>
        <translation>Step one frame</translation>
    </message>
    <message>
        <source>Salva fotogramma come PNG</source>
        <translation>Save frame as PNG</translation>
    </message>
    <message>
        <source>Immagini PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>fotogramma.png</source>
        <translation>frame.png</translation>
    </message>
    <message>
        <source>impossibile salvare %1: %2</source>
        <translation>cannot save %1: %2</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Frequenza angolare ω</source>
        <translation>Angular frequency ω</translation>
    </message>
    <message>
        <source>in radianti al secondo; k e Δt ne seguono.</source>
        <translation>in radians per second; k and Δt follow from it.</translation>
    </message>
    <message>
        <source>Numero d&apos;onda k</source>
        <translation>Wave number k</translation>
    </message>
    <message>
        <source>Numero d&apos;onda in radianti per unità di r, ricavato da ω.</source>
        <translation>Wave number in radians per unit of r, derived from ω.</translation>
    </message>
    <message>
        <source>Costanti C</source>
        <translation>Constants C</translation>
    </message>
    <message>
        <source>Passo temporale Δt</source>
        <translation>Time step Δt</translation>
    </message>
    <message>
        <source>Raggio massimo ρ</source>
        <translation>Largest radius ρ</translation>
    </message>
    <message>
        <source>Passo della griglia Δr</source>
        <translation>Grid spacing Δr</translation>
    </message>
    <message>
        <source>Controlla i campi e avvia l&apos;animazione.</source>
        <translation>Checks the fields and starts the animation.</translation>
    </message>
    <message>
        <source>Ferma l&apos;animazione.</source>
        <translation>Stops the animation.</translation>
    </message>
    <message>
        <source>Sospende o riprende l&apos;animazione.</source>
        <translation>Pauses or resumes the animation.</translation>
    </message>
    <message>
        <source>Rimette nei campi i valori di default.</source>
        <translation>Puts the default values back into the fields.</translation>
    </message>
    <message>
        <source>Salva i sei campi nel file dei parametri.</source>
        <translation>Saves the six fields to the parameter file.</translation>
    </message>
    <message>
        <source>Carica i sei campi dal file dei parametri.</source>
        <translation>Loads the six fields from the parameter file.</translation>
    </message>
    <message>
        <source>Mostra le informazioni sul programma.</source>
        <translation>Shows information about the program.</translation>
    </message>
    <message>
        <source>Chiude il programma.</source>
        <translation>Closes the program.</translation>
    </message>
    <message>
        <source>Linee di forza del dipolo</source>
        <translation>Field lines of the dipole</translation>
    </message>
    <message>
        <source>Le linee di forza del campo elettrico di un dipolo oscillante, in rosso su una griglia polare, con il tempo in basso a sinistra. Il tasto menu o il clic destro apre il menu dell&apos;immagine.</source>
        <translation>The lines of force of the electric field of an oscillating dipole, in red over a polar grid, with the time at the bottom left. The menu key or a right click opens the picture&apos;s menu.</translation>
    </message>
    <message>
        <source>Presentazione</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Colori per proiettore</source>
        <translation>Projector colours</translation>
    </message>
    <message>
        <source>Lunghezza d&apos;onda</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Tempo in periodi</source>
        <translation>Time in periods</translation>
    </message>
    <message>
        <source>Diagramma di radiazione</source>
        <translation>Radiation pattern</translation>
    </message>
    <message>
        <source>Togli la sonda</source>
        <translation>Remove probe</translation>
    </message>
    <message>
        <source>Mostra</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Campo magnetico</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Flusso di energia</source>
        <translation>Energy flow</translation>
    </message>
    <message>
        <source>Grafico della sonda</source>
        <translation>Probe chart</translation>
    </message>
    <message>
        <source>Sorgente...</source>
        <translation>Source...</translation>
    </message>
    <message>
        <source>Linee esatte</source>
        <translation>Exact lines</translation>
    </message>
    <message>
        <source>Diagramma in dB</source>
        <translation>Pattern in dB</translation>
    </message>
</context>
<context>
    <name>TSourceDialog</name>
    <message>
        <source>Sorgente</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>&amp;Dipolo hertziano</source>
        <translation>&amp;Hertzian dipole</translation>
    </message>
    <message>
        <source>&amp;Antenna</source>
        <translation>&amp;Antenna</translation>
    </message>
    <message>
        <source>Sc&amp;hiera</source>
        <translation>A&amp;rray</translation>
    </message>
    <message>
        <source>Un&apos;antenna alimentata al centro, lunga L/λ.</source>
        <translation>A centre-fed antenna, L/λ long.</translation>
    </message>
    <message>
        <source>N elementi uguali sull&apos;asse, a distanza d/λ, l&apos;i-esimo alimentato con la fase i·φ.</source>
        <translation>N equal elements on the axis, d/λ apart, the i-th fed with the phase i·φ.</translation>
    </message>
    <message>
        <source>Lunghezza dell&apos;antenna L/λ</source>
        <translation>Antenna length L/λ</translation>
    </message>
    <message>
        <source>Da 0.05 a 3 lunghezze d&apos;onda.</source>
        <translation>From 0.05 to 3 wavelengths.</translation>
    </message>
    <message>
        <source>Numero di elementi N</source>
        <translation>Number of elements N</translation>
    </message>
    <message>
        <source>Un numero intero da 2 a 8.</source>
        <translation>A whole number from 2 to 8.</translation>
    </message>
    <message>
        <source>Spaziatura d/λ</source>
        <translation>Spacing d/λ</translation>
    </message>
    <message>
        <source>Da 0.05 a 2 lunghezze d&apos;onda; per le antenne almeno la loro lunghezza.</source>
        <translation>From 0.05 to 2 wavelengths; for antennas at least their length.</translation>
    </message>
    <message>
        <source>Fase φ in gradi</source>
        <translation>Phase φ in degrees</translation>
    </message>
    <message>
        <source>Dipolo hertziano</source>
        <translation>Hertzian dipole</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Elemento della schiera</source>
        <translation>Array element</translation>
    </message>
    <message>
        <source>Dipoli hertziani o antenne della lunghezza L/λ.</source>
        <translation>Hertzian dipoles or antennas of the length L/λ.</translation>
    </message>
    <message>
        <source>&amp;Lunghezza L/λ:</source>
        <translation>&amp;Length L/λ:</translation>
    </message>
    <message>
        <source>&amp;Elementi N:</source>
        <translation>&amp;Elements N:</translation>
    </message>
    <message>
        <source>S&amp;paziatura d/λ:</source>
        <translation>&amp;Spacing d/λ:</translation>
    </message>
    <message>
        <source>&amp;Fase φ (gradi):</source>
        <translation>&amp;Phase φ (degrees):</translation>
    </message>
    <message>
        <source>Ele&amp;mento:</source>
        <translation>Ele&amp;ment:</translation>
    </message>
    <message>
        <source>Vale dal prossimo avvio e dal prossimo salvataggio dell&apos;animazione.</source>
        <translation>Takes effect at the next start and the next saved animation.</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sceglie questa sorgente.</source>
        <translation>Chooses this source.</translation>
    </message>
    <message>
        <source>Lascia la sorgente com&apos;era.</source>
        <translation>Leaves the source as it was.</translation>
    </message>
    <message>
        <source>Il dipolo oscillante, la sorgente di default.</source>
        <translation>The oscillating dipole, the default source.</translation>
    </message>
    <message>
        <source>Da -180 a 180 gradi: quanto ogni elemento anticipa quello sotto di sé.</source>
        <translation>From -180 to 180 degrees: how far each element leads the one below it.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Animazione ferma.</source>
        <translation>Animation stopped.</translation>
    </message>
    <message>
        <source>Animazione in corso.</source>
        <translation>Animating.</translation>
    </message>
    <message>
        <source>Animazione in pausa.</source>
        <translation>Animation paused.</translation>
    </message>
    <message>
        <source>Il calcolo si è interrotto</source>
        <translation>The computation stopped</translation>
    </message>
    <message>
        <source>Il file dei parametri non si può leggere.</source>
        <translation>The parameter file cannot be read.</translation>
    </message>
    <message>
        <source>Il file dei parametri è troppo grande.</source>
        <translation>The parameter file is too large.</translation>
    </message>
    <message>
        <source>Il fotogramma non si può copiare negli appunti</source>
        <translation>The frame cannot be copied to the clipboard</translation>
    </message>
    <message>
        <source>Il programma non si è potuto avviare</source>
        <translation>The program could not start</translation>
    </message>
    <message>
        <source>Il sistema chiede poco movimento: l&apos;animazione parte solo con Procedi.</source>
        <translation>Your system asks for little motion: the animation starts only with Start.</translation>
    </message>
    <message>
        <source>Le linee incontrano l&apos;asse orizzontale a destra a r = %1.</source>
        <translation>The lines meet the horizontal axis on the right at r = %1.</translation>
    </message>
    <message>
        <source>Le linee non incontrano l&apos;asse orizzontale a destra.</source>
        <translation>The lines do not meet the horizontal axis on the right.</translation>
    </message>
    <message>
        <source>Linee di campo del dipolo oscillante</source>
        <translation>Field lines of the oscillating dipole</translation>
    </message>
    <message>
        <source>Linee di campo: %1.</source>
        <translation>Field lines: %1.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Menu del fotogramma</source>
        <translation>Picture menu</translation>
    </message>
    <message>
        <source>Sa&amp;lva parametri</source>
        <translation>Sa&amp;ve parameters</translation>
    </message>
    <message>
        <source>Tavolozza classica, nessuna sovrapposizione.</source>
        <translation>Classic palette, no overlays.</translation>
    </message>
    <message>
        <source>Tempo %1, pari a %2 periodi.</source>
        <translation>Time %1, that is %2 periods.</translation>
    </message>
    <message>
        <source>Codice QR</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Collegamento copiato negli appunti:</source>
        <translation>Link copied to the clipboard:</translation>
    </message>
    <message>
        <source>Copia collegamento</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Copia questo collegamento:</source>
        <translation>Copy this link:</translation>
    </message>
    <message>
        <source>Il collegamento come codice QR</source>
        <translation>The link as a QR code</translation>
    </message>
    <message>
        <source>Colori per proiettore, nessuna sovrapposizione.</source>
        <translation>Projector colours, no overlays.</translation>
    </message>
    <message>
        <source>Colori per proiettore; sovrapposizioni: %1.</source>
        <translation>Projector colours; overlays: %1.</translation>
    </message>
    <message>
        <source>Sonda in x = %1, y = %2: %3.</source>
        <translation>Probe at x = %1, y = %2: %3.</translation>
    </message>
    <message>
        <source>Tavolozza classica; sovrapposizioni: %1.</source>
        <translation>Classic palette; overlays: %1.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Dipolo hertziano</source>
        <translation>Hertzian dipole</translation>
    </message>
    <message>
        <source>Distanza tra elementi vicini in lunghezze d&apos;onda, da 0.05 a 2; per le antenne almeno la loro lunghezza</source>
        <translation>Spacing between neighbouring elements in wavelengths, 0.05 to 2; for antennas at least their length</translation>
    </message>
    <message>
        <source>Elemento</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Fase di cui ogni elemento anticipa quello sotto, in gradi, da -180 a 180</source>
        <translation>Phase by which each element leads the one below it, in degrees, -180 to 180</translation>
    </message>
    <message>
        <source>Linee esatte</source>
        <translation>Exact lines</translation>
    </message>
    <message>
        <source>Lunghezza dell&apos;antenna in lunghezze d&apos;onda, da 0.05 a 3</source>
        <translation>Length of the antenna in wavelengths, 0.05 to 3</translation>
    </message>
    <message>
        <source>Numero di elementi della schiera, da 2 a 8</source>
        <translation>Number of elements of the array, 2 to 8</translation>
    </message>
    <message>
        <source>Schiera</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Sorgente</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Sorgente: antenna, L/λ = %1.</source>
        <translation>Source: antenna, L/λ = %1.</translation>
    </message>
    <message>
        <source>Sorgente: dipolo hertziano.</source>
        <translation>Source: Hertzian dipole.</translation>
    </message>
    <message>
        <source>Sorgente: schiera di %1 antenne, L/λ = %2, d/λ = %3, φ = %4°.</source>
        <translation>Source: array of %1 antennas, L/λ = %2, d/λ = %3, φ = %4°.</translation>
    </message>
    <message>
        <source>Sorgente: schiera di %1 dipoli hertziani, d/λ = %2, φ = %3°.</source>
        <translation>Source: array of %1 Hertzian dipoles, d/λ = %2, φ = %3°.</translation>
    </message>
    <message>
        <source>Diagramma di radiazione in dB</source>
        <translation>Radiation pattern in dB</translation>
    </message>
    <message>
        <source>Animazione in pausa: il sistema chiede movimento ridotto. Premi Play per avviarla.</source>
        <translation>Animation paused: your system asks for reduced motion. Press Play to start it.</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Usage: vortelin [options] [FILE]
Opens the window that animates the field lines. FILE is a parameter file to load, as
with --params. A value that fails its check is shown as the start button shows it, with
the fields holding what was given, and nothing starts.
</source>
        <translation>Usage: vortelin [options] [FILE]
Opens the window that animates the field lines. FILE is a parameter file to load, as
with --params. A value that fails its check is shown as the start button shows it, with
the fields holding what was given, and nothing starts.
</translation>
    </message>
    <message>
        <source>
The options of the Qt toolkit, such as -platform NAME, are accepted too.

Exit status: 0 the window was closed, 2 an unknown option, an option without its value, or
a parameter file that cannot be read or is over 4 MiB.
</source>
        <translation>
The options of the Qt toolkit, such as -platform NAME, are accepted too.

Exit status: 0 the window was closed, 2 an unknown option, an option without its value, or
a parameter file that cannot be read or is over 4 MiB.
</translation>
    </message>
</context>
</TS>
