// Water and steam: dynamic viscosity, thermal conductivity (with its critical
// enhancement) and isobaric heat capacity.
//
// Viscosity and conductivity are correlations in reduced temperature and
// density (reference values 647.27 K, 0.003147 m3/kg, 22.115 MPa); the density
// and the derivatives of the critical enhancement come from the equations of
// state of steam.h. Heat capacity is a finite difference of enthalpy at
// constant pressure. Every operation is reentrant.
#pragma once

namespace boilerkit::steam {

// Dynamic viscosity [Pa s] at T [K] and v [m3/kg].
double ViscosityTV(double T, double v);
// Dynamic viscosity [Pa s] of saturated liquid / vapour at t [deg C].
double ViscositySatLiquid(double t);
double ViscositySatVapour(double t);
// Dynamic viscosity [Pa s] at t [deg C] and p [MPa].
double ViscosityTP(double t, double p);
// Dynamic viscosity [Pa s] at p [MPa] and h [J/kg]; wet steam is the
// dryness-weighted mean of the saturated viscosities.
double ViscosityPH(double p, double h);

// Thermal conductivity [W/(m K)] of saturated liquid / vapour at t [deg C].
double ConductivitySatLiquid(double t);
double ConductivitySatVapour(double t);
// Thermal conductivity [W/(m K)] at t [deg C] and p [MPa].
double ConductivityTP(double t, double p);

// Isobaric heat capacity [J/(kg K)] of saturated liquid / vapour at t [deg C].
double HeatCapacitySatLiquid(double t);
double HeatCapacitySatVapour(double t);
// Isobaric heat capacity [J/(kg K)] at t [deg C] and p [MPa].
double HeatCapacityTP(double t, double p);

}  // namespace boilerkit::steam
