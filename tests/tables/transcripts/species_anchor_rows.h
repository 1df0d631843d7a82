// Second, independent transcription of five anchor rows of the species
// thermochemistry table (NASA 7-coefficient polynomials of the GRI-Mech 3.0
// data): O, H2O, CH4, CO2, N2; each row the high-temperature set a1 ... a7,
// then the low-temperature set a1 ... a7. Copied digit for digit.
#pragma once

namespace transcript::species {

// Species numbers of the anchor rows: O, H2O, CH4, CO2, N2.
constexpr int kAnchorSpecies[] = {
    0, 5, 13, 15, 47,
};

// Rows: [anchor][14], high-temperature a1 ... a7 then low-temperature a1 ... a7.
constexpr double kAnchorRows[5][14] = {
    {  // 0 (O)
        2.56942078, -8.59741137e-05, 4.19484589e-08, -1.00177799e-11, 1.22833691e-15, 29217.5791, 4.78433864,
        3.1682671, -0.00327931884, 6.64306396e-06, -6.12806624e-09, 2.11265971e-12, 29122.2592, 2.05193346,
    },
    {  // 5 (H2O)
        3.03399249, 0.00217691804, -1.64072518e-07, -9.7041987e-11, 1.68200992e-14, -30004.2971, 4.9667701,
        4.19864056, -0.0020364341, 6.52040211e-06, -5.48797062e-09, 1.77197817e-12, -30293.7267, -0.849032208,
    },
    {  // 13 (CH4)
        0.074851495, 0.0133909467, -5.73285809e-06, 1.22292535e-09, -1.0181523e-13, -9468.34459, 18.437318,
        5.14987613, -0.0136709788, 4.91800599e-05, -4.84743026e-08, 1.66693956e-11, -10246.6476, -4.64130376,
    },
    {  // 15 (CO2)
        3.85746029, 0.00441437026, -2.21481404e-06, 5.23490188e-10, -4.72084164e-14, -48759.166, 2.27163806,
        2.35677352, 0.00898459677, -7.12356269e-06, 2.45919022e-09, -1.43699548e-13, -48371.9697, 9.90105222,
    },
    {  // 47 (N2)
        2.92664, 0.0014879768, -5.68476e-07, 1.0097038e-10, -6.753351e-15, -922.7977, 5.980528,
        3.298677, 0.0014082404, -3.963222e-06, 5.641515e-09, -2.444854e-12, -1020.8999, 3.950372,
    },
};

// Gas constant 8.314 J/(mol K); range switch 1000 K.
constexpr double kSpeciesConstants[] = {
    8.314, 1000,
};

}  // namespace transcript::species
