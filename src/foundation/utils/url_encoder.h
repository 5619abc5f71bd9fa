#pragma once

#include <QByteArray>
#include <QString>

/// Percent-encoding of the values of a query, in which a blank is a "+".
namespace tavlin::UrlEncoder {

inline QString UrlEncode(const QByteArray& bytes) {
  return QString::fromLatin1(bytes.toPercentEncoding(/*exclude=*/"!'()* ").replace(' ', '+'));
}

inline QString UrlEncode(const QString& text) { return UrlEncode(text.toUtf8()); }
inline QString UrlEncode(const char* text) { return UrlEncode(QByteArray(text)); }

}  // namespace tavlin::UrlEncoder
