#!/usr/bin/python3
"""Cp over the tip speed ratio λ of Esintar's worked example (the default
E387 design), by blade-element momentum theory as the rotor analysis window
computes it, before and after its Gamma is taken from the analysis, beside
Betz's limit; saved as cp-lambda.png.

Run with Debian's python3 once python3-esintar and python3-matplotlib are
installed (or with PYTHONPATH naming the folder of the built module):
    python3 cp_lambda.py [OUTPUT.png]
"""

import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt

import esintar

design = esintar.design(airfoil="e387")
rotor = design.rotor()
# The blade designed again with the axial factor that the analysis finds.
gamma = f"{rotor['mean_axial_factor']:.3g}"
better = design.with_fields(gamma=gamma)
improved = better.rotor()

figure, axes = plt.subplots(figsize=(7, 5), dpi=100)
axes.plot(rotor["tip_speed_ratio"], rotor["cp"], color="tab:blue",
          label=f"E387, Gamma 0.25: peak Cp {rotor['peak_cp']:.2f} at λ {rotor['peak_tip_speed_ratio']:.1f}")
axes.plot(improved["tip_speed_ratio"], improved["cp"], color="tab:green",
          label=f"E387, Gamma {gamma}: peak Cp {improved['peak_cp']:.2f} at λ {improved['peak_tip_speed_ratio']:.1f}")
axes.axhline(16 / 27, color="tab:red", linestyle="--", label="Betz's limit 16/27")
axes.set_xlabel("tip speed ratio λ")
axes.set_ylabel("power coefficient Cp")
axes.set_title("Esintar's worked example by BEM (module esintar)")
axes.set_ylim(-0.2, 0.65)
axes.axhline(0, color="black", linewidth=0.8)
axes.grid(True, alpha=0.3)
axes.legend(loc="upper center", bbox_to_anchor=(0.5, -0.13), fontsize="small")
figure.tight_layout()
figure.savefig(sys.argv[1] if len(sys.argv) > 1 else "cp-lambda.png")
