// The registry: every function at its registration position, with the
// argument and result kinds the worksheet relies on.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/registry.h"

namespace {

using boilerkit::host::FunctionDescriptor;

struct Expected {
    const char* name;
    const char* kinds;  // argument kinds, '>', result kind (S scalar, V vector)
};

// Registration order of the worksheet host, positions 1 to 119.
const Expected kOrder[] = {
    {"pSat", "S>S"}, {"tSat", "S>S"}, {"h1Sat", "S>S"},
    {"h2Sat", "S>S"}, {"v1Sat", "S>S"}, {"v2Sat", "S>S"},
    {"s1Sat", "S>S"}, {"s2Sat", "S>S"}, {"Cp1Sat", "S>S"},
    {"Cp2Sat", "S>S"}, {"Visc1Sat", "S>S"}, {"Visc2Sat", "S>S"},
    {"Lambda1Sat", "S>S"}, {"Lambda2Sat", "S>S"}, {"h_tp", "SS>S"},
    {"v_tp", "SS>S"}, {"s_tp", "SS>S"}, {"Cp", "SS>S"},
    {"Visc", "SS>S"}, {"Lambda", "SS>S"}, {"t_ps", "SS>S"},
    {"h_ps", "SS>S"}, {"v_ps", "SS>S"}, {"x_ps", "SS>S"},
    {"t_ph", "SS>S"}, {"s_ph", "SS>S"}, {"v_ph", "SS>S"},
    {"x_ph", "SS>S"}, {"Visc_ph", "SS>S"}, {"s_tv", "SS>S"},
    {"h_tv", "SS>S"}, {"p_tv", "SS>S"}, {"ViscAir", "S>S"},
    {"ViscGas", "S>S"}, {"LambdaAir", "S>S"}, {"LambdaGas", "S>S"},
    {"MPr", "S>S"}, {"MLambda", "SS>S"}, {"MVisc", "SS>S"},
    {"PrAir", "S>S"}, {"PrGas", "S>S"}, {"CpCO2", "S>S"},
    {"CpN2", "S>S"}, {"CpO2", "S>S"}, {"CpH2O", "S>S"},
    {"CpAir", "S>S"}, {"HAir", "S>S"}, {"CpAsh", "S>S"},
    {"V0Air", "V>S"}, {"VO2", "SV>S"}, {"VN2", "SV>S"},
    {"VCO2", "SV>S"}, {"VH2O", "SV>S"}, {"VSO2", "SV>S"},
    {"VGas", "SV>S"}, {"rCO2", "SV>S"}, {"rH2O", "SV>S"},
    {"rO2", "SV>S"}, {"rN2", "SV>S"}, {"rSO2", "SV>S"},
    {"CAsh", "SV>S"}, {"CpGas", "SSV>S"}, {"HGas", "SSV>S"},
    {"FiCross", "SSSSS>S"}, {"dtCross", "SSSSS>S"}, {"dtCounterflow", "SSSS>S"},
    {"dtCoflow", "SSSS>S"}, {"EmisGas", "SSSV>S"}, {"kGas", "SSSV>S"},
    {"Emiss1", "SSSS>S"}, {"Emiss2", "SSSSS>S"}, {"Emiss3", "SSSSS>S"},
    {"Alfa1c", "SSSSSSSSS>S"}, {"Alfa1s", "SSSSSSSSS>S"}, {"Alfa1sAir", "SSSSSS>S"},
    {"Alfa2Gas", "SSSS>S"}, {"Alfar", "SSS>S"}, {"Alfa2", "SSSS>S"},
    {"Tadiab", "SSV>S"}, {"FindtKpBis", "SSSSSSSSV>S"}, {"tKpBis", "SSSSSSSSV>S"},
    {"kLUVO", "SSSSSSSSSV>S"}, {"XBspec", "V>V"}, {"V0AirC", "V>S"},
    {"VspC", "VS>V"}, {"VtspC", "VS>S"}, {"CpspC", "VSS>S"},
    {"HspC", "VSS>S"}, {"V0AirG", "V>S"}, {"VspG", "VS>V"},
    {"VtspG", "VS>S"}, {"CpspG", "VSS>S"}, {"HspG", "VSS>S"},
    {"V0AirB", "V>S"}, {"VspB", "VSS>V"}, {"VtspB", "VSS>S"},
    {"CpspB", "VSSS>S"}, {"HspB", "VSSS>S"}, {"QwB", "VSS>S"},
    {"DragColebrook", "SSS>S"}, {"cFrict", "SSSSS>S"}, {"cFrict1", "SSSS>S"},
    {"cFrict2", "SSSS>S"}, {"volFraction", "SS>S"}, {"voidFraction_Thom", "SS>S"},
    {"voidFraction_VDI", "SSSSS>S"}, {"MultiplierTP_Thom", "SS>S"}, {"MultiplierTP_Awada", "SSSSS>S"},
    {"MultiplierTP_Friedel", "SSSSS>S"}, {"MultiplierTP_VDI", "SSSS>S"}, {"PressureDropFrictionTP_VDI", "SSSSS>S"},
    {"TwoPhaseDrop", "SSSSSSSSS>S"}, {"CpSpec", "SS>S"}, {"HSpec", "SS>S"},
    {"SSpec", "SS>S"}, {"GSpec", "SS>S"}, {"ViscK", "SSSS>S"},
    {"MixConduct", "SSSS>S"}, {"Prandtl", "SSSS>S"},
};

std::string KindsOf(const FunctionDescriptor& d) {
    std::string s;
    for (std::uint32_t i = 0; i < d.argument_count && i < 10; ++i) {
        s += d.argument_kinds[i] == 1 ? 'S' : d.argument_kinds[i] == 2 ? 'V' : '?';
    }
    s += '>';
    s += d.result_kind == 1 ? 'S' : d.result_kind == 2 ? 'V' : '?';
    return s;
}

// Every registered function stands in registration order with its kinds.
TEST(Registry, FunctionsInRegistrationOrderWithTheirKinds) {
    ASSERT_EQ(std::size(kOrder), 119u);
    std::size_t next = 0;
    for (const FunctionDescriptor& d : boilerkit::host::Registry()) {
        while (next < std::size(kOrder) && std::strcmp(kOrder[next].name, d.name) != 0) ++next;
        ASSERT_LT(next, std::size(kOrder)) << d.name << " is out of order or unknown";
        EXPECT_EQ(KindsOf(d), kOrder[next].kinds) << d.name;
        ++next;
    }
}

TEST(Registry, AllFunctionsAreRegistered) {
    EXPECT_EQ(boilerkit::host::Registry().size(), std::size(kOrder));
}

TEST(Registry, DescriptorsAreWellFormed) {
    for (const FunctionDescriptor& d : boilerkit::host::Registry()) {
        EXPECT_NE(d.entry, nullptr) << d.name;
        ASSERT_NE(d.parameters, nullptr) << d.name;
        ASSERT_NE(d.description, nullptr) << d.name;
        EXPECT_GT(std::strlen(d.parameters), 0u) << d.name;
        EXPECT_GT(std::strlen(d.description), 0u) << d.name;
        EXPECT_GE(d.argument_count, 1u) << d.name;
        EXPECT_LE(d.argument_count, 10u) << d.name;
        for (std::uint32_t i = d.argument_count; i < 10; ++i) {
            EXPECT_EQ(d.argument_kinds[i], 0u) << d.name << " slot " << i;
        }
    }
}

}  // namespace
