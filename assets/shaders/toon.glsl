// Toys: two bands of light and one hard glint.
VARYING vec4 base;
VARYING vec3 facing;

#ifdef VERTEX
uniform mat4 normalMatrix;
uniform vec4 ambient[3];  // sky, equator, ground
uniform vec4 _Color;

void main() {
  gl_Position = ToClip(position);
  facing = normalize(mat3(normalMatrix) * normal);
  vec3 around = mix(ambient[1].rgb, facing.y > 0.0 ? ambient[0].rgb : ambient[2].rgb, abs(facing.y));
  base = MeshColor() * Premultiplied(_Color) * vec4(around * (1.0 + 0.05 * facing.y), 1.0);
}
#else
uniform float _Glint;

void main() {
  vec3 n = normalize(facing);
  float lit = smoothstep(0.15, 0.35, dot(n, vec3(-0.4, 0.6, -0.7)));
  float glint = smoothstep(0.955, 0.975, dot(n, vec3(-0.27, 0.46, -0.85)));
  vec3 shaded = base.rgb * mix(vec3(0.88, 0.72, 0.84), vec3(1.0), lit);
  fragment = vec4(mix(shaded, base.aaa, glint * _Glint), base.a);
}
#endif
