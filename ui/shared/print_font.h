#pragma once

#include <QFont>

namespace zv::ui {

// A font to draw into a PDF with. A page wants unhinted outlines anyway; and a hinted font on a
// PDF is given the very engine the windows use for the same font, whose glyphs drawn afterwards
// in any window came out a quarter of their size.
inline QFont printFont(QFont font) {
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace zv::ui
