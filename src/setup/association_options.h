// The plan's association options applied to the registry after an installation.
#pragma once

#include "assoc/association.h"
#include "core/text.h"

namespace qx {

// For every option of the association table whose plan value differs from whether its
// extension is bound now, binds (1) or unbinds (0) the edit and then the open verb. An option
// left at 0 therefore removes an existing binding. Returns the extensions changed.
int apply_association_options(Text* plan, const AssocTarget& target);

}  // namespace qx
