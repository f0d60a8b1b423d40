// What a screen reader says of the main window's controls and picture: a name for each (the
// fields' own labels are formulas such as "ω=", which read poorly aloud) and a description of
// what it does, in the window's language.

#include <QPushButton>

#include "ui/GraphView.h"
#include "ui/MainWindow.h"
#include "ui/ParameterEdit.h"

namespace {

// A field's hint, its line breaks ("^", or the tool tip's own) read as a pause between sentences.
QString SpokenHint(const QWidget& field) {
    QString spoken = field.toolTip();
    for (const QChar lineBreak : {QChar('^'), QChar('\r'), QChar('\n')})
        spoken.replace(lineBreak, ' ');
    return spoken;
}

void Describe(QWidget& widget, const QString& name, const QString& description) {
    widget.setAccessibleName(name);
    widget.setAccessibleDescription(description);
}

}  // namespace

void TMain::DescribeForAssistiveTechnology() {
    Describe(*FreqEdit, tr("Frequenza angolare ω"),
             SpokenHint(*FreqEdit) + QLatin1Char(' ') +
                 tr("in radianti al secondo; k e Δt ne seguono."));
    Describe(*KEdit, tr("Numero d'onda k"),
             tr("Numero d'onda in radianti per unità di r, ricavato da ω."));
    Describe(*Cedit, tr("Costanti C"), SpokenHint(*Cedit));
    Describe(*DTEdit, tr("Passo temporale Δt"), SpokenHint(*DTEdit));
    Describe(*REdit, tr("Raggio massimo ρ"), SpokenHint(*REdit));
    Describe(*DREdit, tr("Passo della griglia Δr"), SpokenHint(*DREdit));

    // The buttons keep the names their captions give them.
    AttivaBut->setAccessibleDescription(tr("Controlla i campi e avvia l'animazione."));
    DisattivaBut->setAccessibleDescription(tr("Ferma l'animazione."));
    PausePlay->setAccessibleDescription(tr("Sospende o riprende l'animazione."));
    Button1->setAccessibleDescription(tr("Rimette nei campi i valori di default."));
    Button2->setAccessibleDescription(tr("Salva i sei campi nel file dei parametri."));
    Button3->setAccessibleDescription(tr("Carica i sei campi dal file dei parametri."));
    InofBut->setAccessibleDescription(tr("Mostra le informazioni sul programma."));
    CloseBut->setAccessibleDescription(tr("Chiude il programma."));

    Describe(*GraphView, tr("Linee di forza del dipolo"),
             tr("Le linee di forza del campo elettrico di un dipolo oscillante, in rosso su una "
                "griglia polare, con il tempo in basso a sinistra. Il tasto menu o il clic "
                "destro apre il menu dell'immagine."));
}
