// The program draws its texts in Arial. Where Arial is missing, a font of the same
// widths comes first, then a condensed one, so that texts sized for Arial (the
// checklist rows, the information texts) still fit their fields.
#pragma once

#include <QFont>
#include <QStringList>

namespace vardel {

inline QFont ArialFont(int points) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSize(points > 0 ? points : 8);
    return font;
}

}  // namespace vardel
