#pragma once

// Completes innings Match().CurInnings from its loaded fields: sides and names, times out,
// seconds at the crease, overs, and the rows its batting card and bowling grid need. Running it
// again gives the same figures.
void DeriveInnings();
