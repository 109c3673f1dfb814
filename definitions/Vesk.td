//===- Vesk.td - All definitions of the vesk dialect -------*- tablegen -*-===//

#ifndef QUELT_VESK_TD
#define QUELT_VESK_TD

include "VeskDialect.td"
include "VeskTypes.td"
include "VeskAttributes.td"
include "VeskInterfaces.td"
include "VeskConstraints.td"

include "ops/Vesks.td"
include "ops/Models.td"
include "ops/Driver.td"
include "ops/Coroutines.td"
include "ops/ArrayRefs.td"

#endif // QUELT_VESK_TD
