// The faces the program writes PDFs in: its own, shipped beside the Windows build (fonts\) and
// a dependency of the Debian package, so that a PDF embeds the same face on every system. The
// windows keep the system's own UI font.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace zv::ui {

enum class PrintFace {
    Text,  // headings, problems, protocols
    Table, // protocols whose tables line up by blanks
};

inline QString printFamily(PrintFace face) {
    return face == PrintFace::Table ? QStringLiteral("DejaVu Sans Mono")
                                    : QStringLiteral("DejaVu Sans");
}

// `sized`'s size, weight and style in the print face. Unhinted: a page wants unhinted outlines
// anyway, and a hinted font on a PDF is given the very engine the windows use for the same
// font, whose glyphs drawn afterwards in any window came out a quarter of their size.
inline QFont printFont(const QFont& sized, PrintFace face = PrintFace::Text) {
    QFont font(sized);
    font.setFamilies({printFamily(face)});
    font.setStyleHint(face == PrintFace::Table ? QFont::TypeWriter : QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

inline QFont printFont(PrintFace face = PrintFace::Text) {
    return printFont(QFont(), face);
}

} // namespace zv::ui
