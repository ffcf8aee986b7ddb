#include "ui/spoken_score.h"

#include "toolkit/cp1252.h"

#include <QStringList>

namespace tavro {

QString SpokenPercent(int part, int whole) {
    if (whole <= 0) {
        return QStringLiteral("0");
    }
    QString said = tk::DecodeCp1252(PercentFigure(part, whole).View());
    while (said.endsWith(QLatin1Char('0'))) {
        said.chop(1);
    }
    if (said.endsWith(QLatin1Char('.'))) {
        said.chop(1);
    }
    // The desktop's speech service reads "66.67" as "66 dot 67".
    return said.replace(QLatin1Char('.'), QStringLiteral(" point "));
}

QString SpokenScore(const ScoreBook& book) {
    return QStringLiteral("%1 right out of %2, overall %3 percent")
        .arg(book.totalRight)
        .arg(book.totalAttempts)
        .arg(SpokenPercent(book.totalRight, book.totalAttempts));
}

QString ShortScore(const ScoreBook& book) {
    return QStringLiteral("%1 of %2").arg(book.totalRight).arg(book.totalAttempts);
}

QString SpokenSummary(const ScoreBook& book) {
    QStringList said{QStringLiteral("Detailed summary of scores:")};
    for (int language = 0; language < kLanguageCount; ++language) {
        const int attempts = book.attempts[language];
        if (attempts <= 0) {
            continue;
        }
        said.append(QStringLiteral("%1: %2 right, %3 wrong, %4 percent.")
                        .arg(tk::DecodeCp1252(LanguageName(language)))
                        .arg(book.right[language])
                        .arg(book.wrong[language])
                        .arg(SpokenPercent(book.right[language], attempts)));
    }
    if (book.totalAttempts > 0) {
        said.append(QStringLiteral("Overall: %1 right out of %2, %3 percent.")
                        .arg(book.totalRight)
                        .arg(book.totalAttempts)
                        .arg(SpokenPercent(book.totalRight, book.totalAttempts)));
    }
    return said.join(QLatin1Char(' '));
}

} // namespace tavro
