#pragma once
// The element and attribute names of definition and data files as the binding engine reads them,
// and the separator of a check group's saved keys.

#include <QString>

namespace Binding {
inline constexpr char kName[] = "name";
inline constexpr char kType[] = "type";
inline constexpr char kField[] = "Field";
inline constexpr char kKey[] = "key";
inline constexpr char kValue[] = "value";

inline constexpr char kConfigType[] = "config-type";
inline constexpr char kUiRelation[] = "ui-relation";
inline constexpr char kUiData[] = "ui-data";
inline constexpr char kDataFields[] = "data-fields";

inline const QString kGroupSeparator = QStringLiteral("|$$|");
}  // namespace Binding
