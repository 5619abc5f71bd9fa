#pragma once

// The remote configuration and the server's options.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct EntryDto {
  QString key;
  QString value;
  static const Schema kSchema;
};

struct PropertiesDto {
  List<EntryDto> entries;
  QString version;
  static const Schema kSchema;
};

struct ConfigOptionsDto {
  bool showRecovery = false;
  bool isSelectableInHallOfFame = false;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
