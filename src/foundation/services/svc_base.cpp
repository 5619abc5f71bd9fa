#include "foundation/services/svc_base.h"

#include "engine/core/resources.h"
#include "foundation/config/json_object.h"

namespace tavlin {

SvcBase::SvcBase(const QString& type_name) {
  const QString path = Format("config/{0}/{1}{2}.json", SvcSet::Const::dirSvcSettings, type_name,
                              SvcSet::Const::suffixSettingFile);
  if (const auto json = Resources::Read(path)) settings_ = ParseAuthoredObject(*json, path);
}

void SvcBase::WriteLog(Log::Level level, const QString& text, const QStringList& arguments) const {
  Log::Write(level,
             GetTypeName() + ": " + (arguments.empty() ? text : FormatList(text, arguments)));
}

}  // namespace tavlin
