#include "foundation/utils/string_extensions.h"

#include <QRegularExpression>

#include "engine/core/log.h"
#include "foundation/utils/type_util_extensions.h"

namespace tavlin::StringExtensions {

QMap<QString, QString> AsParamsDict(const QString& text) {
  // No repetition is nested in another, so no text makes the matching take exponential time.
  static const QRegularExpression Re(R"(((?:\\[&,]|[^&=,]|\\=)*)=(".*"|(?:\\.|[^&,"\\])*))");

  QMap<QString, QString> params;
  for (const QRegularExpressionMatch& pair : Re.globalMatch(text)) {
    const QString key = pair.captured(1).trimmed();
    if (params.contains(key)) {
      Log::Error(TypeUtilExtensions::AsString(Error("The key is given twice: " + key)));
      break;
    }
    params[key] = pair.captured(2);
  }
  return params;
}

}  // namespace tavlin::StringExtensions
