# The folders whose texts the catalogs hold: the window, the tool and the core they show.
set(TALVIMO_TRANSLATED_FOLDERS app tools/cli core settings link transfer diagnose records
    batch print register erasure team translations)
