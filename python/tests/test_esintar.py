"""The Python module esintar: designs from fields and files, its arrays, its
errors as esintar.Error with the program's texts, and design files written
and read back bit for bit."""

import os
import struct
import tempfile
import unittest

import numpy

import esintar

EXAMPLES = os.environ["ESINTAR_EXAMPLES_DIR"]
E387 = os.path.join(EXAMPLES, "e387-alti-kanat.esintar")


def bits(values):
    return [struct.pack("<d", float(v)) for v in values]


class SeparatorTest(unittest.TestCase):
    def tearDown(self):
        esintar.set_decimal_separator(".")


class DesignTest(SeparatorTest):
    def test_fields_are_texts_under_the_separator_and_numbers_alike(self):
        point = esintar.design(airfoil="fx63-137", radius="1.3", gamma=0.3, blades=4)
        esintar.set_decimal_separator(",")
        comma = esintar.design(airfoil="FX63-137", radius="1,3", gamma="0,3", blades="4")
        self.assertEqual(comma.fields["gamma"], "0,3")
        for column in ("radius", "twist", "chord"):
            self.assertEqual(bits(point.blade_table()[column]), bits(comma.blade_table()[column]))
        self.assertEqual(point.table_texts()[1], ["0.013", "19.5", "0.0283"])
        self.assertEqual(comma.table_texts()[1], ["0,013", "19,5", "0,0283"])

    def test_blade_table_arrays(self):
        table = esintar.design(airfoil="e387").blade_table()
        for column in ("station", "radius", "twist", "chord"):
            self.assertEqual(table[column].shape, (100,))
            self.assertEqual(table[column].dtype, numpy.float64)
        self.assertEqual(table["station"][0], 1.0)
        self.assertEqual(table["radius"][-1], 1.0)

    def test_errors_carry_the_programs_texts(self):
        cases = [
            (lambda: esintar.design(airfoil="e387", radius="1,5"), esintar.Error,
             "'1,5' is not a valid floating point value"),
            (lambda: esintar.design(airfoil="e387", blades=0), esintar.Error,
             "Floating point division by zero"),
            (lambda: esintar.design(airfoil="naca0012"), esintar.Error,
             "unknown airfoil 'naca0012' (flat-plate, e387, fx63-137, sd2030 or own)"),
            (lambda: esintar.design(airfoil="e387", span=2), TypeError, "unknown field 'span'"),
            (lambda: esintar.open_design(os.path.join(EXAMPLES, "none.esintar")), esintar.Error,
             'Tasarım dosyası "' + os.path.join(EXAMPLES, "none.esintar")
             + '" açılamadı: No such file or directory'),
            (lambda: esintar.open_design(E387).rotor(lambda_from=3, lambda_to=2), esintar.Error,
             "λ aralığı: en az sıfırdan, en çok en azdan büyük olmalı (the λ range must be "
             "above 0 and increasing)"),
            (lambda: esintar.open_design(E387).rotor(rayleigh=0), esintar.Error,
             "Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)"),
            (lambda: esintar.design(radius=2), TypeError,
             "design() needs airfoil= (flat-plate, e387, fx63-137 or sd2030)"),
        ]
        for call, kind, text in cases:
            with self.subTest(text=text):
                with self.assertRaises(kind) as caught:
                    call()
                self.assertEqual(str(caught.exception), text)

    def test_saved_and_opened_again_bit_for_bit(self):
        design = esintar.design(airfoil="sd2030", tip_speed_ratio=7, blades=3, radius="1.5")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "tasarim.esintar")
            design.save(path)
            opened = esintar.open_design(path)
            with self.assertRaises(esintar.Error):
                design.save(os.path.join(folder, "no", "such.esintar"))
            self.assertEqual(os.listdir(folder), ["tasarim.esintar"])
        self.assertEqual(opened.fields, design.fields)
        self.assertEqual(opened.table_texts(), design.table_texts())
        for column in ("radius", "twist", "chord"):
            self.assertEqual(bits(opened.blade_table()[column]), bits(design.blade_table()[column]))
        self.assertEqual(bits(opened.rotor()["cp"]), bits(design.rotor()["cp"]))


class AnalysisTest(SeparatorTest):
    def test_sweep_and_stations(self):
        design = esintar.open_design(E387)
        sweep = design.sweep(max_speed=900)
        self.assertEqual(sweep["rotor_speed"][-1], 900.0)
        self.assertEqual(sweep["power_label"], "%100 (av. pow.)=985 W")
        self.assertEqual(sweep["power"].shape, (100,))
        stations = design.station_analysis(250)
        self.assertEqual(stations["attack_angle"].shape, (100,))
        with self.assertRaises(TypeError):
            design.sweep(radius=2)

    def test_rotor_settings_and_the_yearly_energy(self):
        design = esintar.open_design(E387)
        rotor = design.rotor(weibull=(2.2, 6), hub_radius=0.15, tip_loss=False)
        self.assertEqual(rotor["settings"]["WeibullRadio"], "true")
        self.assertEqual(rotor["settings"]["HubRadiusEdit"], "0.15")
        self.assertEqual(rotor["settings"]["TipLossCheck"], "false")
        self.assertEqual(rotor["cp"].shape, (100,))
        peak = int(numpy.argmax(rotor["cp"]))
        self.assertEqual(rotor["peak_cp"], rotor["cp"][peak])
        self.assertEqual(rotor["peak_tip_speed_ratio"], rotor["tip_speed_ratio"][peak])
        energy = design.yearly_energy(weibull=(2.2, 6), hub_radius=0.15, tip_loss=False)
        self.assertEqual(bits([energy["energy_per_year"]]), bits([rotor["energy"]["energy_per_year"]]))
        fixed = design.yearly_energy(fixed_speed=400)
        self.assertNotEqual(fixed["energy_per_year"], design.yearly_energy()["energy_per_year"])
        for bad in ({"weibull": (2,)}, {"rayleigh": 5, "weibull": (2, 6)}, {"span": 1}):
            with self.subTest(bad=bad), self.assertRaises(TypeError):
                design.rotor(**bad)

    def test_turbine_is_the_command_lines(self):
        design = esintar.open_design(E387)
        turbine = design.turbine(rated_power=150, site="weibull", weibull_k=1.8, pitch=1)
        self.assertEqual(turbine["settings"]["rated_power"], "150")
        self.assertEqual(turbine["settings"]["site"], "weibull")
        bins = turbine["bins"]
        self.assertEqual(bins["wind_speed"].shape, (50,))
        self.assertEqual(list(bins["wind_speed"][:3]), [0.5, 1.0, 1.5])
        self.assertEqual(bins["status"][0], "devreye girmedi (below cut-in)")
        self.assertLessEqual(max(bins["electrical_power"]), 150.0)
        self.assertTrue(turbine["year"]["against_rated_power"])
        self.assertEqual(turbine["weibull_k"], 1.8)
        self.assertGreater(turbine["matching"]["voltage_constant"], 0.0)
        never = design.turbine(battery_voltage=5000)
        self.assertTrue(never["never_turns"])
        self.assertIsNone(never["year"])
        self.assertEqual(
            never["notice"],
            "Jeneratör durdurma hızına kadar hiçbir rüzgârda güç vermiyor (the generator never "
            "delivers power at any wind up to the cut-out speed)")
        with self.assertRaises(esintar.Error) as caught:
            design.turbine(voltage_constant=0)
        self.assertEqual(str(caught.exception),
                         "Gerilim sabiti sıfırdan büyük olmalı (voltage constant must be above 0)")
        with self.assertRaises(TypeError):
            design.turbine(rayleigh=5)


if __name__ == "__main__":
    unittest.main()
