// The one dialog that asks where to save, for the report, the graph and the step windows.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

class QWidget;

namespace zv::ui {

// A type in the dialog's list: its filter as listed, e.g. "Текст UTF-8 (*.txt)", and the suffix a
// name typed without one gets under it.
struct SaveType {
    QString filter;
    QString suffix;
};

// Asks for the file in a dialog named "saveDialog", offering `suggested` under `types[selected]`.
// The dialog is given no default suffix, since Windows' own adds it even to a name that has
// another one ("x.pdf" became "x.pdf.txt"): a name without a suffix gets the chosen type's here,
// and a file that already stands under that longer name is replaced only when the user says so,
// as the dialog itself asks for the name as typed. Empty when the user cancels.
// The name the user typed, from what Windows' dialog returns: it adds the chosen type's suffix
// to a name whose own suffix the system has no program for ("graph.pdf" under PNG came back
// "graph.pdf.png"), so a name that ends in another offered type's suffix and then the chosen
// one's loses the added one. Any other name is returned as it is.
QString typedName(const QString& path, const std::vector<SaveType>& types, std::size_t chosen);

// The name is the one typed: Qt's own dialog would read a name with a '"' as a list of quoted
// names, and one that ends in a dot as its folder; such a name is taken as typed, and one ending
// in a dot gets the type's suffix after that dot ("trail." is saved as "trail.txt").
QString askSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const std::vector<SaveType>& types, std::size_t selected);

} // namespace zv::ui
