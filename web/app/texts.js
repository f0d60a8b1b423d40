// The page's texts in Italian (the program's own) and English, and the choice between them:
// the one remembered from the switch, else Italian where the browser prefers Italian, English
// otherwise. Every text the window also shows is named here by its place in the window's
// catalogue (its context and Italian source) and takes its English from that catalogue, which
// the build converts into texts-en.json (inlined as <script id="texts-en"> in the one-file
// page); only the page's own texts carry both languages here. Captions mark their accelerator
// with "&", as the window's do. Messages that come from the core arrive in Italian and are
// looked up here by that text.
"use strict";

(function (Vortelin) {
  // Key: [context, Italian source as the catalogue writes it ("^" breaks a hint's line)].
  const Shared = {
    "title": ["TApplication", "Animazione Vortelin"],
    "omegaHint": ["TMain", "Frequenza operativa"],
    "constantsHint": ["TMain",
      "Costanti per la soluzione dell'equazione.^Per inserire più costanti separarle con il carattere \"/\"."],
    "timeStepHint": ["TMain",
      "Passo temporale per l'animazione.^Tale passo viene aggiornato automaticamente ad 1/16 del periodo d'onda se si modifica la frequenza."],
    "rMaxHint": ["TMain", "Massimo valore di r"],
    "gridStepHint": ["TMain", "Passo idi visualizzazione suddivisioni per r"],
    "start": ["TMain", "&Procedi"],
    "pause": ["TMain", "&Pausa"],
    "play": ["TMain", "&Play"],
    "stop": ["TMain", "&Stop"],
    "defaults": ["TMain", "&Valori di default"],
    "saveParams": ["TMain", "&Salva parametri"],
    "loadParams": ["TMain", "C&arica parametri"],
    "about": ["TMain", "&Informazioni..."],
    "aboutTitle": ["TAboutBox", "Informazioni..."],
    "aboutText": ["TAboutBox",
      "Programma realizzato per un corso universitario di elettromagnetismo, anno accademico 2026/2027."],
    "cancel": ["TMain", "Annulla"],
    "savePng": ["TMain", "Salva fotogramma come PNG..."],
    "saveGif": ["TMain", "Salva animazione come GIF..."],
    "saveCsv": ["TMain", "Salva i punti come CSV..."],
    "copy": ["TMain", "Copia fotogramma"],
    "step": ["TMain", "Avanza di un fotogramma"],
    "periodQuestion": ["TMain", "Un periodo conta più di %1 fotogrammi. Quanti salvarne?"],
    "saving": ["TMain", "Salvataggio di %1..."],
    "errorPrefix": ["Errors", "Errore: "],
    "cannotSave": ["TMain", "impossibile salvare %1: %2"],
  };
  // The page's Italian where it differs from the window's: the page's "Stop" takes Alt+S, so
  // saving the parameters moves to Alt+L (the window's buttons share S).
  const ItalianOfPage = { "saveParams": "Sa&lva parametri" };
  // The context of the checks' messages, which the core returns in Italian.
  const MessageContext = "Parameters";

  // Texts only the page shows.
  const PageOnly = {
    it: {
      "language": "Lingua",
      "pictureMenu": "Menu del fotogramma",
      "picture": "Linee di campo del dipolo oscillante",
      "fileTooLarge": "Il file dei parametri è troppo grande.",
      "fileUnreadable": "Il file dei parametri non si può leggere.",
      "workerFailed": "Il calcolo si è interrotto",
      "copyFailed": "Il fotogramma non si può copiare negli appunti",
      "coreFailed": "Il programma non si è potuto avviare",
    },
    en: {
      "language": "Language",
      "pictureMenu": "Picture menu",
      "picture": "Field lines of the oscillating dipole",
      "fileTooLarge": "The parameter file is too large.",
      "fileUnreadable": "The parameter file cannot be read.",
      "workerFailed": "The computation stopped",
      "copyFailed": "The frame cannot be copied to the clipboard",
      "coreFailed": "The program could not start",
    },
  };

  const Languages = ["it", "en"];
  const StorageKey = "vortelin.language";
  // The English catalogue's texts by context and Italian source; empty until loaded, or when it
  // cannot be had, and then the window's texts show in Italian.
  let english = {};

  function preferredLanguage() {
    const remembered = Vortelin.storage.read(StorageKey);
    if (Languages.includes(remembered)) return remembered;
    const preferred = navigator.languages && navigator.languages.length > 0
      ? navigator.languages[0] : navigator.language || "";
    return preferred.toLowerCase().startsWith("it") ? "it" : "en";
  }

  // The catalogue inlined in the one-file page, else the build's texts-en.json.
  async function loadCatalogue() {
    try {
      const inlined = document.getElementById("texts-en");
      const catalogue = inlined ? JSON.parse(inlined.textContent)
        : await (await fetch("texts-en.json")).json();
      if (catalogue && typeof catalogue.texts === "object" && catalogue.texts !== null) {
        english = catalogue.texts;
      }
    } catch {
      // Without the catalogue the page still works, in Italian for the window's texts.
    }
  }

  function translated(context, italian) {
    const texts = english[context];
    return texts && Object.prototype.hasOwnProperty.call(texts, italian) ? texts[italian] : italian;
  }

  function textOf(key) {
    if (key in Shared) {
      const [context, source] = Shared[key];
      const text = current === "it" ? ItalianOfPage[key] ?? source : translated(context, source);
      return text.replaceAll("^", "\n");
    }
    return PageOnly[current][key];
  }

  let current = "it";

  Vortelin.texts = {
    choose(language) {
      current = Languages.includes(language) ? language : "en";
      Vortelin.storage.write(StorageKey, current);
      document.documentElement.lang = current;
    },
    // Chooses the language and loads the catalogue; never fails.
    async start() {
      current = preferredLanguage();
      document.documentElement.lang = current;
      await loadCatalogue();
    },
    language() {
      return current;
    },
    // A text by its key, with "%1", "%2"... replaced by the arguments.
    text(key, ...args) {
      let text = textOf(key);
      args.forEach((arg, i) => { text = text.replace("%" + (i + 1), String(arg)); });
      return text;
    },
    // A message of the core (Italian) in the current language.
    message(italian) {
      return current === "it" ? italian : translated(MessageContext, italian);
    },
  };
})(self.Vortelin = self.Vortelin || {});
