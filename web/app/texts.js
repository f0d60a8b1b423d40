// The page's texts in Italian (the program's own) and English, and the choice between them:
// the one remembered from the switch, else Italian where the browser prefers Italian, English
// otherwise. Captions mark their accelerator with "&", as the window's do. Messages that come
// from the core arrive in Italian and are looked up here by that text.
"use strict";

(function (Vortelin) {
  const Italian = {
    "title": "Animazione Vortelin",
    "omegaHint": "Frequenza operativa",
    "constantsHint":
      "Costanti per la soluzione dell'equazione.\nPer inserire più costanti separarle con il carattere \"/\".",
    "timeStepHint":
      "Passo temporale per l'animazione.\nTale passo viene aggiornato automaticamente ad 1/16 del periodo d'onda se si modifica la frequenza.",
    "rMaxHint": "Massimo valore di r",
    "gridStepHint": "Passo idi visualizzazione suddivisioni per r",
    "start": "&Procedi",
    "pause": "&Pausa",
    "play": "&Play",
    "stop": "&Stop",
    "defaults": "&Valori di default",
    "saveParams": "Sa&lva parametri",
    "loadParams": "C&arica parametri",
    "about": "&Informazioni...",
    "aboutTitle": "Informazioni...",
    "aboutText":
      "Programma realizzato per un corso universitario di elettromagnetismo, anno accademico 2026/2027.",
    "ok": "OK",
    "cancel": "Annulla",
    "language": "Lingua",
    "pictureMenu": "Menu del fotogramma",
    "picture": "Linee di campo del dipolo oscillante",
    "savePng": "Salva fotogramma come PNG...",
    "saveGif": "Salva animazione come GIF...",
    "saveCsv": "Salva i punti come CSV...",
    "copy": "Copia fotogramma",
    "step": "Avanza di un fotogramma",
    "periodQuestion": "Un periodo conta più di %1 fotogrammi. Quanti salvarne?",
    "saving": "Salvataggio di %1...",
    "errorPrefix": "Errore: ",
    "cannotSave": "impossibile salvare %1: %2",
    "fileTooLarge": "Il file dei parametri è troppo grande.",
    "fileUnreadable": "Il file dei parametri non si può leggere.",
    "workerFailed": "Il calcolo si è interrotto",
    "copyFailed": "Il fotogramma non si può copiare negli appunti",
    "coreFailed": "Il programma non si è potuto avviare",
    "messages": {},
  };

  const English = {
    "title": "Vortelin animation",
    "omegaHint": "Operating frequency",
    "constantsHint":
      "Constants of the equation's solutions.\nTo enter several constants, separate them with the \"/\" character.",
    "timeStepHint":
      "Time step of the animation.\nThis step is set to 1/16 of the wave's period whenever the frequency changes.",
    "rMaxHint": "Largest value of r",
    "gridStepHint": "Spacing of the grid's circles in r",
    "start": "&Start",
    "pause": "&Pause",
    "play": "&Play",
    "stop": "S&top",
    "defaults": "&Defaults",
    "saveParams": "Sa&ve parameters",
    "loadParams": "&Load parameters",
    "about": "&About...",
    "aboutTitle": "About...",
    "aboutText":
      "Program made for a university course in electromagnetism, academic year 2026/2027.",
    "ok": "OK",
    "cancel": "Cancel",
    "language": "Language",
    "pictureMenu": "Picture menu",
    "picture": "Field lines of the oscillating dipole",
    "savePng": "Save frame as PNG...",
    "saveGif": "Save animation as GIF...",
    "saveCsv": "Save points as CSV...",
    "copy": "Copy frame",
    "step": "Step one frame",
    "periodQuestion": "One period has more than %1 frames. How many should be saved?",
    "saving": "Saving %1...",
    "errorPrefix": "Error: ",
    "cannotSave": "cannot save %1: %2",
    "fileTooLarge": "The parameter file is too large.",
    "fileUnreadable": "The parameter file cannot be read.",
    "workerFailed": "The computation stopped",
    "copyFailed": "The frame cannot be copied to the clipboard",
    "coreFailed": "The program could not start",
    "messages": {
      "Errore nella frequenza inserita!": "Error in the frequency entered!",
      "Errore nel parametro k!": "Error in parameter k!",
      "Errore nel passo temporale!": "Error in the time step!",
      "Errore nel parametro c!": "Error in parameter c!",
      "Errore nel raggio massimo inserito!": "Error in the maximum radius entered!",
      "Errore nel passo raggio inserito!": "Error in the radius step entered!",
    },
  };

  const Catalogues = { it: Italian, en: English };
  const StorageKey = "vortelin.language";

  function preferredLanguage() {
    const remembered = Vortelin.storage.read(StorageKey);
    if (remembered in Catalogues) return remembered;
    const preferred = navigator.languages && navigator.languages.length > 0
      ? navigator.languages[0] : navigator.language || "";
    return preferred.toLowerCase().startsWith("it") ? "it" : "en";
  }

  let current = "it";

  Vortelin.texts = {
    choose(language) {
      current = language in Catalogues ? language : "en";
      Vortelin.storage.write(StorageKey, current);
      document.documentElement.lang = current;
    },
    start() {
      current = preferredLanguage();
      document.documentElement.lang = current;
    },
    language() {
      return current;
    },
    // A text by its key, with "%1", "%2"... replaced by the arguments.
    text(key, ...args) {
      let text = Catalogues[current][key];
      args.forEach((arg, i) => { text = text.replace("%" + (i + 1), String(arg)); });
      return text;
    },
    // A message of the core (Italian) in the current language.
    message(italian) {
      return Catalogues[current].messages[italian] || italian;
    },
  };
})(self.Vortelin = self.Vortelin || {});
