// A variant set written into a folder: the problem file, «Задания.pdf» (a variant a page: the
// problem, its number and the seed, an empty grid for the graph), «Ответы.pdf» (a variant a
// page: both optima, the graph, branch and bound and Gomory's cuts) and the table of answers.
// Every file is made in memory first and written through the one save routine; when one of them
// cannot be written, those already written are removed again, so no half set is left.
#pragma once

#include "analysis/variants.h"
#include "screens/variant_set.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace zv::ui {

struct VariantFile {
    QString name; // within the folder
    QByteArray bytes;
};

// The set's files in the order they are written; empty bytes where a PDF could not be made.
std::vector<VariantFile> variantFiles(const std::vector<screens::KeyedVariant>& variants,
                                      std::uint32_t seed);
QByteArray tasksPdf(const std::vector<screens::KeyedVariant>& variants, std::uint32_t seed);
QByteArray answersPdf(const std::vector<screens::KeyedVariant>& variants, std::uint32_t seed);

// The files of a set that already stand in `folder`.
QStringList existingVariantFiles(const QString& folder);

struct VariantWrite {
    QStringList written; // file names, when the whole set is written
    // Empty when the whole set is written; else why not, which files were written and removed
    // again and which were not tried.
    QString failure;
};

VariantWrite writeVariantSet(const QString& folder, const std::vector<VariantFile>& files);

} // namespace zv::ui
