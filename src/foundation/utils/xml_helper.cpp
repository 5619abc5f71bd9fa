/*
 * Walks a gadget's properties through Qt's meta-object system to write them as XML elements and to
 * read them back. WriteElement and ReadElement call themselves for nested gadgets and must agree
 * on the form of each kind of property. A read error stays in the stream reader, which then yields
 * no more elements, until DeserializeGadget throws it at the end.
 */
#include "foundation/utils/xml_helper.h"

#include <QMetaProperty>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "engine/core/format.h"

namespace tavlin::XmlHelper {
namespace {

QString RootName(const QMetaObject& type) { return QString(type.className()).section("::", -1); }
bool IsGadget(const QVariant& value) { return value.metaType().flags() & QMetaType::IsGadget; }

void WriteElement(QXmlStreamWriter& xml, const QString& name, const QMetaObject& type,
                  const void* gadget) {
  xml.writeStartElement(name);
  for (int i = 0; i < type.propertyCount(); ++i) {
    const QString field = type.property(i).name();
    const QVariant value = type.property(i).readOnGadget(gadget);
    // Lists are tested before text because Qt also counts a `QStringList` as convertible to
    // `QString`, although that works for a list of one only.
    if (IsGadget(value)) {
      WriteElement(xml, field, *value.metaType().metaObject(), value.constData());
    } else if (value.typeId() == QMetaType::QStringList) {
      xml.writeStartElement(field);
      for (const QString& item : value.toStringList()) xml.writeTextElement("string", item);
      xml.writeEndElement();
    } else if (value.canConvert<QString>()) {
      xml.writeTextElement(field, value.toString());
    } else {
      throw Error(Format("{0} of {1} cannot be written as XML", field, RootName(type)));
    }
  }
  xml.writeEndElement();
}

void ReadElement(QXmlStreamReader& xml, const QMetaObject& type, void* gadget) {
  while (xml.readNextStartElement()) {
    // An unknown name has index -1, which gives an invalid property, and its whole element is
    // skipped.
    const QMetaProperty property = type.property(type.indexOfProperty(xml.name().toUtf8()));
    if (!property.isValid()) {
      xml.skipCurrentElement();
      continue;
    }
    // This is a copy of the current value, so fields that a nested element leaves out keep what
    // they had. `writeOnGadget` below stores it back.
    QVariant value = property.readOnGadget(gadget);
    if (IsGadget(value)) {
      ReadElement(xml, *value.metaType().metaObject(), value.data());
    } else if (value.typeId() == QMetaType::QStringList) {
      QStringList items;
      while (xml.readNextStartElement()) items << xml.readElementText();
      value = items;
    } else {
      value = xml.readElementText();
    }
    if (!property.writeOnGadget(gadget, value)) {
      xml.raiseError(Format("Bad value for {0}", property.name()));
    }
  }
}

}  // namespace

QString SerializeGadget(const QMetaObject& type, const void* gadget) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  WriteElement(xml, RootName(type), type, gadget);
  xml.writeEndDocument();
  return QString::fromUtf8(bytes);
}

void DeserializeGadget(const QString& text, const QMetaObject& type, void* gadget) {
  QXmlStreamReader xml(text);
  if (xml.readNextStartElement() && xml.name() != RootName(type)) {
    xml.raiseError(Format("The document is no {0}", RootName(type)));
  }
  ReadElement(xml, type, gadget);
  while (!xml.atEnd()) xml.readNext();
  // Reading to the end has also found errors behind the root. The gadget may be partly filled when
  // this throws.
  if (xml.hasError()) throw FormatError(xml.errorString());
}

}  // namespace tavlin::XmlHelper
